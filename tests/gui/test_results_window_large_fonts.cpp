// The results window with fonts half as large again as its fixed layout: the
// test runs with QT_ENABLE_HIGHDPI_SCALING=0 and QT_FONT_DPI=144 (set by CTest
// before the application exists), as a desktop's "force font DPI" does. A
// line of the window's 8 pt font is then taller than a value cell; no number
// may break or be cut: every value cell's text stands on one line within the
// cell's width (in the scientific form, and at a smaller point size, where
// its fixed form does not fit) and reads back within 1 % of what the state
// holds.
//
// The cases: an RQ25 calculated in the main window (air from the list, D 1200
// mm, wall 5 mm, 101.3 kPa, 20 °C, 5000 Nm³/h: its cut numbers were the
// fault), and the display-only orifice of support/ReferenceCases.h with its
// own values and with every numeric cell too small or too large for its
// places.
#include "engine/DisplayUnits.h"
#include "engine/VibrationCheck.h"
#include "reports/protocol/ShownResults.h"
#include "reports/results_window/qt/frmResult.h"

#include "gui/CalcRig.h"
#include "support/Fakes.h"
#include "support/ReferenceCases.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace morvane;
using namespace morvane::testing;

namespace {

struct PrintNothing : PrinterDialog, ProtocolPrinter {
    std::optional<PrintTarget> ShowPrinter(const std::string&, int) override { return std::nullopt; }
    void setTarget(const PrintTarget&) override {}
    void DruckeDeutsch() override {}
    void DruckeEnglisch() override {}
};

struct Cell {
    QString name;
    double value;  // in the display unit of its row
};

// The value cells that show a number for the state, with what each shows.
std::vector<Cell> numericCells(const CalculationState& s)
{
    std::vector<Cell> cells;
    auto add = [&](const char* name, std::optional<double> v) {
        if (v)
            cells.push_back({QString::fromLatin1(name), *v});
    };
    const bool steamOrLiquid = (isTrue(s.gModellGespeicherteDaten) && usesSteamTables(s)) ||
                               isTrue(s.gModellFluessigkeit);
    if (!steamOrLiquid) {
        add("Label19", s.gKompressibilitaet);
        add("Label8", isTrue(s.gModellIdealesGas)     ? s.gDichteEingabe
                      : isTrue(s.gModellRedlichKwong) ? s.gNormdichteRK
                                                      : s.gNormdichte);
    }
    add("Label9", s.gBetriebsdichte);
    if (s.gIsentropenkoeffizient < 10.0)
        add("Label13", s.gIsentropenkoeffizient);
    add("Label16", s.gViskositaet);
    if (!isTrue(s.gModellIdealesGas) && !isTrue(s.gModellFluessigkeit)) {
        add("Label23", s.gKritischeTemperatur);
        add("Label24", s.gKritischerDruck);
    }
    if (s.gRohrRechteckig == 0)
        add("Label32", s.gInnendurchmesser);
    add("Label35", s.gInnendurchmesserWarm);
    add("Label39", s.gZeta);
    add("Label40", s.gKZahl);
    add("Label44", s.gBeta);
    add("Label109", s.gKorrekturFaktor);
    if (hasWallThickness(s))
        add("Label47", s.gWandstaerke);
    add("Label79", pressureForDisplay(s.gDruck, s.gDruckEinheit));
    add("Label80", temperatureForDisplay(s.gTemperatur, s.gTemperaturEinheit));
    const char* columns[4][6] = {{"Label81", "Label82", "Label83", "Label104", "Label84", "Label85"},
                                 {"Label86", "Label87", "Label88", "Label105", "Label89", "Label90"},
                                 {"Label91", "Label92", "Label93", "Label106", "Label94", "Label95"},
                                 {"Label96", "Label97", "Label98", "Label107", "Label99", "Label100"}};
    const double flows[4] = {s.gDurchflussAuslegung, s.gDurchflussMax, s.gDurchflussNorm, s.gDurchflussMin};
    for (std::size_t i = 0; i < (s.gMehrereBetriebspunkte == 1 ? 4u : 1u); ++i) {
        add(columns[i][0], flows[i]);
        add(columns[i][1], s.gExpansionszahl[i]);
        add(columns[i][2], s.gReynolds[i]);
        add(columns[i][3], s.gGeschwindigkeit[i]);
        add(columns[i][4], dpForDisplay(s.gDruckverlust[i], s.gDpEinheit));
        add(columns[i][5], dpForDisplay(s.gDifferenzdruck[i], s.gDpEinheit));
    }
    if (hasVibrationCheck(s.gPrimaerelementtyp)) {
        add("Label113", s.gGegenlagerVorgesehen == 1 ? s.gEigenfrequenzGegenlager : s.gEigenfrequenz);
        add("Label118", s.gVortexfrequenz);
        add("Label121", s.gSondenlaenge);
        add("Label116", s.gFrequenzverhaeltnis);
    }
    return cells;
}

// The cells whose text breaks, is wider than the cell or reads otherwise
// than within 1 % of its value (a duct's two sides each).
QStringList numbersNotWhole(frmResult* w, const CalculationState& s)
{
    QStringList faults;
    auto readsAs = [&](const QString& name, QString shown, double expected) {
        bool ok = false;
        const double read = shown.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || std::abs(read - expected) > 0.01 * std::abs(expected))
            faults << QStringLiteral("%1 \"%2\" reads otherwise than %3").arg(name, shown).arg(expected);
    };
    // Wrapped as the label wraps it, the text takes one line of no more than
    // the cell's width.
    auto oneLine = [&](const QLabel* l) {
        const QRect room = l->contentsRect();
        const QRect needs = l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                          int(l->alignment()) | Qt::TextWordWrap, l->text());
        if (needs.width() > room.width() || needs.height() >= 2 * l->fontMetrics().height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5 px wide, lines %6 px")
                          .arg(l->objectName(), l->text())
                          .arg(needs.width())
                          .arg(needs.height())
                          .arg(room.width())
                          .arg(l->fontMetrics().height());
    };
    for (const Cell& c : numericCells(s)) {
        const QLabel* l = w->label(c.name.toLatin1().constData());
        oneLine(l);
        readsAs(c.name, l->text(), c.value);
    }
    if (s.gRohrRechteckig != 0) {
        const QLabel* l = w->label("Label32");
        oneLine(l);
        const QStringList sides = l->text().split(QLatin1Char('x'));
        if (sides.size() != 2)
            faults << QStringLiteral("Label32 \"%1\" is no two sides").arg(l->text());
        else {
            readsAs(QStringLiteral("Label32"), sides[0], s.gInnendurchmesser);
            readsAs(QStringLiteral("Label32"), sides[1], s.gInnenmassB);
        }
    }
    return faults;
}

}  // namespace

class TestResultsWindowLargeFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fonts are half as large again as the layout, which stays as it is.
        QVERIFY(QGuiApplication::primaryScreen() != nullptr);
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), 144);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The run in which the window read "Inside diameter 1." and "Discharge 7.".
    void calculatedProbeShowsEveryNumberWhole()
    {
        CalcRig rig(OffsetEnglish);
        QVERIFY(rig.exposed);
        QVERIFY(rig.takeShippedDatabase());
        MainInputPages& p = rig.pages();
        p.Option1->click();         // medium from the list
        setListIndex(p.Combo1, 1);  // air
        setListIndex(p.Combo2, 3);  // RQ25
        p.Text8->setText("1200");
        p.Text9->setText("5");
        p.Text16->setText("101.3");
        p.Text17->setText("20");
        p.Text18->setText("5000");
        setListIndex(p.Combo8, 1);  // Nm³/h
        rig.clickCalc();
        QVERIFY(rig.tracer.responder.reports.empty());
        frmResult* w = rig.window->resultsWindow()->window();
        QVERIFY(w != nullptr && w->isVisible());
        const QStringList faults = numbersNotWhole(w, rig.state.calc);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // Numbers whose fixed form fits the width keep it, in the window's font.
        for (const auto& [name, shown] : {std::pair{"Label32", "1200.0"}, {"Label79", "101.300"},
                                          {"Label81", "5000.00"}, {"Label80", "20.0"}}) {
            QCOMPARE(w->label(name)->text(), QString::fromLatin1(shown));
            QCOMPARE(w->label(name)->font().pointSizeF(), w->font().pointSizeF());
        }
        // The pressure loss of 0.00003507 kPa fits neither in its fixed form
        // nor in its scientific one: the latter shows in a smaller font.
        QCOMPARE(w->label("Label84")->text(), QStringLiteral("3.507E-05"));
        QVERIFY(w->label("Label84")->font().pointSizeF() < w->font().pointSizeF());
        const QByteArray dir = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/results_144dpi_rq25.png"));
    }

    void numbersStandWholeInTheirCells_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("duct");
        QTest::addColumn<double>("value");  // every numeric cell; 0: the case's own values
        const std::pair<const char*, double> values[] = {{"own values", 0.0},
                                                         {"tiny", 9.64321e-9},
                                                         {"large", 1.23456789e11},
                                                         {"tiny negative", -9.64321e-9},
                                                         {"large negative", -1.23456789e11}};
        for (const int type : {3, 9})
            for (const bool german : {false, true})
                for (const bool duct : {false, true})
                    for (const auto& [name, value] : values)
                        QTest::addRow("type %d %s %s %s", type, german ? "de" : "en", duct ? "duct" : "round", name)
                            << type << german << duct << value;
    }
    void numbersStandWholeInTheirCells()
    {
        QFETCH(int, type);
        QFETCH(bool, german);
        QFETCH(bool, duct);
        QFETCH(double, value);
        if (german)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TestTracer tracer;
        ProgramState p;
        fillDisplayOnlyOrifice(p);
        CalculationState& c = p.calc;
        c.gPrimaerelementtyp = static_cast<std::int16_t>(type);
        c.gMehrereBetriebspunkte = 1;
        c.gRohrRechteckig = duct ? 1 : 0;
        c.gInnenmassB = 200.0;
        c.gEigenfrequenz = 110.9;
        c.gVortexfrequenz = 152.4;
        c.gSondenlaenge = 520.0;
        c.gFrequenzverhaeltnis = 0.73;
        if (value != 0.0) {
            c.gModellGespeicherteDaten = True;
            c.gMediumNr = 1;  // air: every medium row holds a number
            for (double* v : {&c.gNormdichte, &c.gBetriebsdichte, &c.gViskositaet, &c.gKompressibilitaet,
                              &c.gKritischeTemperatur, &c.gKritischerDruck, &c.gInnendurchmesserWarm, &c.gZeta,
                              &c.gKZahl, &c.gBeta, &c.gKorrekturFaktor, &c.gDruck, &c.gTemperatur,
                              &c.gDurchflussAuslegung, &c.gDurchflussMax, &c.gDurchflussNorm, &c.gDurchflussMin,
                              &c.gWandstaerke, &c.gEigenfrequenz, &c.gVortexfrequenz, &c.gSondenlaenge,
                              &c.gFrequenzverhaeltnis, &c.gIsentropenkoeffizient})
                *v = value;
            for (std::size_t i = 0; i < 4; ++i)
                for (auto* row : {&c.gExpansionszahl, &c.gReynolds, &c.gGeschwindigkeit, &c.gDruckverlust,
                                  &c.gDifferenzdruck})
                    (*row)[i] = value;
            // The input check refuses a negative pipe or duct side.
            c.gInnendurchmesser = c.gInnenmassB = std::abs(value);
        }
        PrintNothing printing;
        QtResultsWindow results{p, printing, &printing};
        results.show();
        frmResult* w = results.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList faults = numbersNotWhole(w, c);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        const QByteArray dir = qgetenv("MORVANE_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/results_144dpi_%1.png")
                                                             .arg(QString::fromLatin1(QTest::currentDataTag())
                                                                      .replace(QLatin1Char(' '), QLatin1Char('_'))));
    }
};

QTEST_MAIN(TestResultsWindowLargeFonts)
#include "test_results_window_large_fonts.moc"
