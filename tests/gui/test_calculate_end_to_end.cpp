// Calc! in the real main window, end to end: a case entered through the
// widgets runs the whole engine and ends with the results window; what the
// user reads there (differential pressure, operating density, Reynolds
// number, each in its mask and unit) is compared with independent
// references, and no error dialog may have appeared, nor a messages window but
// for the row's warning.
#include "gui/CalcRig.h"
#include "gui/TextFits.h"

#include "common/qt/CodeEvents.h"
#include "engine/qt/frmFehlerfile.h"
#include "mainwindow/qt/MainInputPages.h"
#include "reports/results_window/qt/frmResult.h"
#include "support/Fakes.h"
#include "support/ShellFakes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

using namespace morvane;
using namespace morvane::testing;

namespace {

// A number as the results window shows it; false when the caption is no number.
bool readNumber(const QString& caption, double& value)
{
    bool ok = false;
    value = caption.trimmed().toDouble(&ok);
    return ok;
}

// A case as the user enters it: the medium from the list (Combo1), the element
// type (Combo2), D and the bore (not typed when empty), p in kPa, t in °C, and
// the design flow with its unit's index in Combo8.
void enterCase(MainInputPages& p, int medium, int element, const QString& pipe, const QString& bore,
               const QString& pressure, const QString& temperature, const QString& flow, int flowUnit)
{
    p.Option1->click();
    setListIndex(p.Combo1, medium);
    setListIndex(p.Combo2, element);
    p.Text8->setText(pipe);
    if (!bore.isEmpty())
        p.Text10->setText(bore);
    p.Text16->setText(pressure);
    p.Text17->setText(temperature);
    p.Text18->setText(flow);
    setListIndex(p.Combo8, flowUnit);
}

}  // namespace

class TestCalculateEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Every row: the inputs in list indexes and texts as the user enters them
    // (medium list Combo1, element list Combo2, D, bore, p in kPa, t in °C,
    // design flow with its unit index in Combo8, dp unit index in Combo10),
    // then the references with their tolerances (density absolute in kg/m³,
    // dp and Re relative), and the warning the messages window shows beside the
    // results, if any. The sources are given with each row.
    void calcMatchesTheReference_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<int>("flowUnit");
        QTest::addColumn<int>("dpUnit");
        QTest::addColumn<QString>("elementText");
        QTest::addColumn<QString>("flowUnitText");
        QTest::addColumn<QString>("dpUnitText");
        QTest::addColumn<double>("density");     // kg/m³
        QTest::addColumn<double>("densityTol");
        QTest::addColumn<double>("dp");          // in the dp unit of the row
        QTest::addColumn<double>("dpRelTol");
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("reRelTol");
        QTest::addColumn<QString>("warning");
        // Superheated steam 200 °C, 100 kPa, flange-tapped orifice D 100 mm,
        // d 50 mm, 0.2 kg/s. Density: IAPWS-95 (python3-iapws 1.5.2) at
        // 473.14 K, the steam tables being called with t + 273.14. dp: the
        // Stolz equation of ISO 5167-1:1991 for C with fluids'
        // orifice_expansibility_1989 (python3-fluids 1.0.22), κ = cp/cv of
        // IAPWS-95 (1.31796), μ of IAPWS-95, and both diameters at 200 °C
        // (steel, 12.1e-6 1/K from 20 °C, β unchanged), solved for the flow
        // with brentq: dp 37.081705 kPa, C 0.604969, ε 0.878489, Re 156813.8.
        // dp/p 0.37 lies beyond the expansion factor's range (0.35).
        QTest::newRow("steam orifice")
            << 2 << 9 << "100" << "50" << "100" << "200" << "0.2" << 4 << 0 << "Blende (Flanschentnahme)" << "kg/s"
            << "kPa" << 0.460324 << 0.0006 << 37.081705 << 1e-4 << 156813.8 << 0.01
            << "Der Differenzdruck (37.08 kPa) liegt über 35 % des absoluten Drucks (100 kPa), außerhalb des Bereichs "
               "der Gleichung der Expansionszahl. Es ist mit Berechnungsfehlern zu rechnen";
        // Air 20 °C, 500 kPa, RQ25 in a 200 mm pipe, 1000 kg/h, dp in mbar.
        // Density: Lemmon et al. 2000 air (python3-iapws humidAir.Air) at
        // 293.15 K, 5.952588 kg/m³; the program's compressibility table gives
        // 5.950, hence 0.005. dp: ζ interpolated at 200 mm in the shipped
        // RQ25 table (1.711183, K = 0.764455), dp = ρ/2·(q/(ρ·K·ε·A))² with
        // the probe expansion 1 − (0.41 + 0.35·(3.9475·21/200)⁴)·dp/(1.4·p)
        // (ε 0.999993): 0.112373 mbar; Re with μ of the same air model.
        QTest::newRow("RQ25 air") << 1 << 3 << "200" << "" << "500" << "20" << "1000" << 3 << 3 << "RQ25 "
                                  << "kg/h" << "mbar" << 5.952588 << 0.005 << 0.112373 << 2e-3 << 96819.9 << 0.01
                                  << "";
        // Water 20 °C, 500 kPa, ISA 1932 venturi nozzle D 100 mm, d 60 mm,
        // 10 kg/s. Density: IAPWS-95 at 293.14 K. dp: C = 0.9858 − 0.196·β^4.5
        // of ISO 5167-3:2003 (0.966124; fluids' C_venturi_nozzle has 0.198
        // there) in the flow equation, ε = 1: 5.841675 kPa. Re 127105.5 with
        // μ of IAPWS-95 (1.0017 mPa·s); the program's water viscosity is its
        // linear interpolation between the 0 °C and 25 °C pressure fits, 1.071
        // mPa·s at 20 °C, so its Re is 6.5 % lower, hence 0.08 on this row.
        // Either Re lies below the nozzle's limit of use, 1.5e5 (ISO 5167-1:1991).
        QTest::newRow("venturi nozzle water") << 4 << 12 << "100" << "60" << "500" << "20" << "10" << 4 << 0
                                              << "Venturidüse" << "kg/s" << "kPa"
                                              << 998.391772 << 0.0015 << 5.841675 << 1e-4 << 127105.5 << 0.08
                                              << "Auslegungspunkt: Re = 118887 liegt unter der Anwendungsgrenze "
                                                 "150000 der Gleichung des Durchflusskoeffizienten. Es ist mit "
                                                 "Berechnungsfehlern zu rechnen";
    }
    void calcMatchesTheReference()
    {
        QFETCH(int, medium);
        QFETCH(int, element);
        QFETCH(QString, pipe);
        QFETCH(QString, bore);
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        QFETCH(QString, flow);
        QFETCH(int, flowUnit);
        QFETCH(int, dpUnit);
        QFETCH(double, density);
        QFETCH(double, densityTol);
        QFETCH(double, dp);
        QFETCH(double, dpRelTol);
        QFETCH(double, reynolds);
        QFETCH(double, reRelTol);
        QFETCH(QString, warning);

        CalcRig rig;
        QVERIFY(rig.exposed);
        // The gas tables and probe tables of the shipped product database.
        QVERIFY(rig.takeShippedDatabase());
        MainInputPages& p = rig.pages();
        enterCase(p, medium, element, pipe, bore, pressure, temperature, flow, flowUnit);
        setListIndex(p.Combo10, dpUnit);
        rig.clickCalc();

        // No error dialog, no messages window but for the warning.
        for (const ErrorReport& r : rig.tracer.responder.reports)
            QFAIL(qPrintable(QString::fromStdString("error dialog: " + std::to_string(r.number) + " " + r.description +
                                                    " in " + r.module + "." + r.procedure)));
        frmFehlerfile* messages = rig.window->messagesWindow()->window();
        if (warning.isEmpty()) {
            QVERIFY2(messages == nullptr || !messages->isVisible(),
                     messages != nullptr ? qPrintable(messages->RichTextBox1()->toPlainText()) : "");
        } else {
            QVERIFY(messages != nullptr && messages->isVisible());
            QCOMPARE(messages->RichTextBox1()->toPlainText(), warning);
        }

        frmResult* w = rig.window->resultsWindow()->window();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QTEST(w->label("Label28")->text(), "elementText");
        QTEST(w->label("Label74")->text(), "flowUnitText");
        QTEST(w->label("Label78")->text(), "dpUnitText");
        QCOMPARE(w->label("Label81")->text(), QString::number(flow.toDouble(), 'f', 2));

        // The masks: dp with 4 decimals, density with 3, Re as d.ddE+dd.
        const QString dpText = w->label("Label85")->text();
        const QString rhoText = w->label("Label9")->text();
        const QString reText = w->label("Label83")->text();
        QVERIFY2(QRegularExpression(R"(^\d+\.\d{4}$)").match(dpText).hasMatch(), qPrintable(dpText));
        QVERIFY2(QRegularExpression(R"(^\d+\.\d{3}$)").match(rhoText).hasMatch(), qPrintable(rhoText));
        QVERIFY2(QRegularExpression(R"(^\d\.\d{2}E[+-]\d{2}$)").match(reText).hasMatch(), qPrintable(reText));

        double shownDp = 0, shownRho = 0, shownRe = 0;
        QVERIFY(readNumber(dpText, shownDp));
        QVERIFY(readNumber(rhoText, shownRho));
        QVERIFY(readNumber(reText, shownRe));
        QVERIFY2(std::abs(shownRho - density) <= densityTol,
                 qPrintable(rhoText + " vs " + QString::number(density, 'g', 9)));
        QVERIFY2(std::abs(shownDp / dp - 1.0) <= dpRelTol,
                 qPrintable(dpText + " vs " + QString::number(dp, 'g', 9)));
        QVERIFY2(std::abs(shownRe / reynolds - 1.0) <= reRelTol,
                 qPrintable(reText + " vs " + QString::number(reynolds, 'g', 9)));
    }

    // The messages window shows only what the run on screen said: a venturi
    // tube beyond its limit of use warns, and after the next run, without a
    // warning, no window with the old text is open; a run with two warnings
    // (the dp beyond the expansion factor's range and a limit of use) shows
    // both in one window, and the solver's run that follows closes it too.
    void messagesWindowBelongsToTheRunOnScreen()
    {
        CalcRig rig;
        QVERIFY(rig.exposed);
        QVERIFY(rig.takeShippedDatabase());
        MainInputPages& p = rig.pages();
        // The text of the open messages windows, one line each.
        auto openMessages = [] {
            QStringList texts;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<frmFehlerfile*>(w); m != nullptr && m->isVisible())
                    texts << m->RichTextBox1()->toPlainText();
            return texts;
        };
        auto resultsShown = [&] {
            const frmResult* w = rig.window->resultsWindow()->window();
            return w != nullptr && w->isVisible();
        };
        // With MORVANE_SCREENSHOT_DIR set, the open messages window and the
        // results window after each run.
        auto shoot = [&](const char* run) {
            const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
            if (folder.isEmpty())
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && (qobject_cast<frmFehlerfile*>(w) || qobject_cast<frmResult*>(w)))
                    QVERIFY(w->grab().save(QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(run, w->objectName()))));
        };
        // Air from the list, a classical venturi tube with a machined inlet,
        // D 300 mm (its limit of use is 250 mm), d 180 mm, 600 kPa, 20 °C,
        // 10000 Nm³/h.
        enterCase(p, 1, 14, "300", "180", "600", "20", "10000", 1);
        rig.clickCalc();
        QCOMPARE(openMessages(), QStringList{QString::fromUtf8(
                                     "Auslegungspunkt: D = 300 mm liegt über der Anwendungsgrenze 250 mm der "
                                     "Gleichung des Durchflusskoeffizienten. Es ist mit Berechnungsfehlern zu rechnen")});
        QVERIFY(resultsShown());
        shoot("warning");

        // The welded inlet takes D 300 mm: no warning, and the old one is gone.
        setListIndex(p.Combo2, 15);
        rig.clickCalc();
        QCOMPARE(openMessages(), QStringList());
        QVERIFY(resultsShown());
        shoot("no_warning");

        // Superheated steam, 100 kPa, 200 °C, a flange-tapped orifice of
        // β 0.8 (its limit of use is 0.75) at 0.7 kg/s: dp 65 kPa, above 35 % of
        // the pressure.
        enterCase(p, 2, 9, "100", "80", "100", "200", "0.7", 4);
        rig.clickCalc();
        const QStringList both = openMessages();
        QCOMPARE(both.size(), 1);
        const QStringList lines = both[0].split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QString::fromUtf8("Der Differenzdruck (65.")) &&
                     lines[0].contains(QString::fromUtf8("liegt über 35 % des absoluten Drucks (100 kPa)")),
                 qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QString::fromUtf8("Auslegungspunkt: β = 0.8 liegt über der Anwendungsgrenze 0.75")),
                 qPrintable(lines[1]));
        QVERIFY(resultsShown());
        shoot("two_warnings");

        // The solver seeks the bore for a known dp of 200 mbar.
        setCheckValue(p.Check4, 1);
        p.Text37->setText(QStringLiteral("200"));
        p.Option17->click();
        QTest::mouseClick(p.Command3, Qt::LeftButton);
        QCOMPARE(openMessages(), QStringList());
        QCOMPARE(rig.fakes.messages.shown.size(), std::size_t{1});  // the accepted bore
        QVERIFY(rig.tracer.responder.reports.empty());
    }

    // A damaged cell of the shipped product database, in the air-RQ25 case of
    // above: the error dialog names the cell, and after a sound run the results
    // window does not stay beside the new inputs, whether the user leaves the
    // step or goes on with the next statement.
    void damagedDatabaseNamesTheCellAndShowsNoResults_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("answer");
        QString everyZ = QStringLiteral("UPDATE \"1GasTab\" SET Feld1 = 0");
        for (int k = 2; k <= 30; ++k)
            everyZ += QStringLiteral(", Feld%1 = 0").arg(k);
        const struct {
            const char* name;
            QString sql;
            const char* cell;
        } rows[] = {
            {"count 2.5", "UPDATE \"1GasData\" SET nTStuetz = 2.5 WHERE rowid = 1", "'nTStuetz', row 1"},
            {"count 0", "UPDATE \"1GasData\" SET nDStuetz = 0 WHERE rowid = 1", "'nDStuetz', row 1"},
            {"norm density 0", "UPDATE \"1GasData\" SET Gasdaten = 0 WHERE rowid = 1", "'Gasdaten', row 1"},
            {"Z 0", everyZ, "of table '1GasTab'"},
            {"temperature out of order", "UPDATE \"1GasData\" SET TStuetz = -500 WHERE rowid = 30",
             "'TStuetz', row 30"},
            {"zeta 1e-320", "UPDATE RQ25 SET Zeta = 1e-320", "'Zeta', row 1"},
            {"probe count -1", "UPDATE RQ25 SET NumStuetz = -1 WHERE rowid = 1", "'NumStuetz', row 1"},
        };
        for (const auto& r : rows)
            for (const std::int16_t answer : {ContExit, ContNext})
                QTest::addRow("%s, answer %d", r.name, answer) << r.sql << QString::fromLatin1(r.cell) << int(answer);
    }
    void damagedDatabaseNamesTheCellAndShowsNoResults()
    {
        QFETCH(QString, sql);
        QFETCH(QString, cell);
        QFETCH(int, answer);
        CalcRig rig;
        QVERIFY(rig.exposed);
        QVERIFY(rig.takeShippedDatabase());
        const QString db = rig.folder.filePath(QStringLiteral("morvdata5.sqlite"));
        enterCase(rig.pages(), 1, 3, "200", "", "500", "20", "1000", 3);
        rig.clickCalc();
        QVERIFY(rig.tracer.responder.reports.empty());
        QVERIFY(rig.window->resultsWindow()->window() != nullptr);
        QVERIFY(rig.window->resultsWindow()->window()->isVisible());

        sqlite3* handle = nullptr;
        QCOMPARE(sqlite3_open(db.toUtf8().constData(), &handle), SQLITE_OK);
        QCOMPARE(sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
        rig.tracer.responder.answers = {static_cast<std::int16_t>(answer)};
        rig.clickCalc();
        QVERIFY(!rig.tracer.responder.reports.empty());
        const std::string& said = rig.tracer.responder.reports[0].description;
        QVERIFY2(said.find(cell.toStdString()) != std::string::npos, said.c_str());
        QVERIFY2(said.find("morvdata5.sqlite") != std::string::npos, said.c_str());
        frmResult* w = rig.window->resultsWindow()->window();
        QVERIFY(w == nullptr || !w->isVisible());
    }

    // A small flow in a wide pipe, dp in bar (air from the tables, RQ25, D
    // 207.3 mm, wall 3 mm, 101.3 kPa, 20 °C, 0.004 kg/s): the pressure loss
    // and the dp, 0.000000009643 and 0.00000009946 bar as page 1 prints them
    // (the dp is ρ/2·(q/(ρ·K·A))² with the window's ρ 1.204 and K 0.7658),
    // are too wide for their cells in the fixed form: they show in the
    // scientific form with 4 significant digits, whole, in both languages,
    // and the values that fit show within 1 % (the velocity of 0.0984 m/s,
    // which "###0.00" would move to 0.10, with 4 significant digits).
    void tinyDpShowsWholeInItsCell_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("de") << int(OffsetGerman);
        QTest::newRow("en") << int(OffsetEnglish);
    }
    void tinyDpShowsWholeInItsCell()
    {
        QFETCH(int, offset);
        CalcRig rig(offset);
        QVERIFY(rig.exposed);
        QVERIFY(rig.takeShippedDatabase());
        MainInputPages& p = rig.pages();
        p.Option1->click();         // medium from the list
        setListIndex(p.Combo1, 1);  // air
        setListIndex(p.Combo2, 3);  // RQ25
        p.Text8->setText("207.3");
        p.Text9->setText("3");
        p.Text16->setText("101.3");
        p.Text17->setText("20");
        p.Text18->setText("0.004");
        setListIndex(p.Combo8, 4);   // kg/s
        setListIndex(p.Combo10, 1);  // bar
        rig.clickCalc();
        QVERIFY(rig.tracer.responder.reports.empty());
        frmResult* w = rig.window->resultsWindow()->window();
        QVERIFY(w != nullptr && w->isVisible());
        QCOMPARE(w->label("Label78")->text(), QStringLiteral("bar"));
        QCOMPARE(w->label("Label84")->text(), QStringLiteral("9.643E-09"));
        QCOMPARE(w->label("Label85")->text(), QStringLiteral("9.946E-08"));
        QCOMPARE(w->label("Label81")->text(), QStringLiteral("0.004000"));
        QCOMPARE(w->label("Label83")->text(), QStringLiteral("1.36E+03"));
        QCOMPARE(w->label("Label104")->text(), QStringLiteral("0.09844"));
        const QStringList cut = wrappedTextsCut(w) + clippedTexts(w) + overlappingLabels(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        const QByteArray dir = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) +
                           QStringLiteral("/results_tiny_dp_%1.png").arg(offset == OffsetGerman ? "de" : "en"));
    }

    // Another make's probe (type 8) gets no vibration check: after an RQ25 run
    // its results show no figures of the RQ25 in the vibration rows. Air from
    // the list, D 300 mm, wall 5 mm, 101.3 kPa, 20 °C, 1000 Nm³/h; the type-8
    // probe with K 0.7 and a width of 20 mm in the same pipe.
    void anotherMakesProbeShowsNoVibrationOfAnEarlierProbe()
    {
        CalcRig rig(OffsetEnglish);
        QVERIFY(rig.exposed);
        QVERIFY(rig.takeShippedDatabase());
        MainInputPages& p = rig.pages();
        enterCase(p, 1, 3, "300", "", "101.3", "20", "1000", 1);
        p.Text9->setText("5");
        rig.clickCalc();
        frmResult* w = rig.window->resultsWindow()->window();
        QVERIFY(w != nullptr && w->isVisible());
        const char* rows[] = {"Label113", "Label118", "Label121", "Label116", "Label123"};
        for (const char* row : rows)
            QVERIFY2(!w->label(row)->text().isEmpty(), row);  // the RQ25's own figures
        QCOMPARE(w->label("Label113")->text(), QStringLiteral("124.9"));

        setListIndex(p.Combo2, 8);
        p.Text10->setText("0.7");
        p.Text11->setText("20");
        rig.clickCalc();
        w = rig.window->resultsWindow()->window();
        QVERIFY(w != nullptr && w->isVisible());
        QCOMPARE(w->label("Label28")->text(), QStringLiteral("other integr. pitot tube"));
        for (const char* row : rows)
            QVERIFY2(w->label(row)->text().isEmpty(), qPrintable(QString::fromLatin1(row) + ": " + w->label(row)->text()));
        QCOMPARE(w->label("Label112")->text(), QStringLiteral("Probe frequency"));  // the captions stay
        QVERIFY(rig.tracer.responder.reports.empty());
        const QByteArray dir = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/results_type8_after_rq25.png"));
    }

    // A gas point whose p2/p1 lies below the 0.75 of the expansion factor's
    // equation, below the dp warning's 35 %: the limits-of-use line names it.
    // Air from the list, orifice with flange tappings, D 100 mm, d 40 mm, wall
    // 5 mm, 101.3 kPa, 20 °C, 500 Nm³/h: dp 26.92 kPa, 26.6 % of p.
    void gasBelowThePressureRatioLimitGetsItsLine_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("line");
        QTest::newRow("de") << int(OffsetGerman)
                            << QString::fromUtf8("Auslegungspunkt: p2/p1 = 0.7343 liegt unter der Anwendungsgrenze 0.75 "
                                                 "der Gleichung der Expansionszahl. Es ist mit Berechnungsfehlern zu "
                                                 "rechnen");
        QTest::newRow("en") << int(OffsetEnglish)
                            << QStringLiteral("Design point: p2/p1 = 0.7343 is below the limit of use 0.75 of the "
                                              "expansion factor's equation. Calculation errors are to be expected");
    }
    void gasBelowThePressureRatioLimitGetsItsLine()
    {
        QFETCH(int, offset);
        CalcRig rig(offset);
        QVERIFY(rig.exposed);
        QVERIFY(rig.takeShippedDatabase());
        MainInputPages& p = rig.pages();
        enterCase(p, 1, 9, "100", "40", "101.3", "20", "500", 1);
        p.Text9->setText("5");
        rig.clickCalc();
        QVERIFY(rig.tracer.responder.reports.empty());
        frmResult* w = rig.window->resultsWindow()->window();
        QVERIFY(w != nullptr && w->isVisible());
        frmFehlerfile* messages = rig.window->messagesWindow()->window();
        QVERIFY(messages != nullptr && messages->isVisible());
        QTEST(messages->RichTextBox1()->toPlainText(), "line");
    }
};

QTEST_MAIN(TestCalculateEndToEnd)
#include "test_calculate_end_to_end.moc"
