#include "platform/qt/QtShellOpen.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <optional>

namespace morvane {

namespace {

// The desktop's opener (freedesktop.org xdg-utils): exit status 0 when a
// program took the file, 1 to 4 when not (bad arguments, file not found, no
// tool for the desktop, the action failed).
constexpr const char* kOpener = "xdg-open";

}  // namespace

QtShellOpen::QtShellOpen() : openers_(std::make_unique<QObject>()) {}

QtShellOpen::~QtShellOpen()
{
    // Ending an opener emits its end; nobody is left to tell of it.
    for (QObject* opener : openers_->children())
        QObject::disconnect(opener, nullptr, nullptr, nullptr);
}

QUrl QtShellOpen::urlOf(const std::string& target)
{
    const QString t = QString::fromStdString(target);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(t).hasMatch())
        return QUrl(t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(t);
}

bool QtShellOpen::openUrl(const std::string& url, std::chrono::milliseconds wait)
{
    if (url.empty())
        return false;
    // The outcome outlives the wait: an opener may end after it, unheard.
    auto outcome = std::make_shared<std::optional<bool>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    startOpener(urlOf(url).toString(QUrl::FullyEncoded), [outcome, waiting](bool ok) {
        *outcome = ok;
        if (waiting)
            waiting->quit();
    });
    if (!outcome->has_value()) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(wait);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Still running: the opener waits for the program it started.
    return outcome->value_or(true);
}

void QtShellOpen::openDocument(const std::string& path, std::function<void()> failed)
{
    startOpener(QString::fromStdString(path), [failed](bool ok) {
        if (!ok && failed)
            failed();
    });
}

void QtShellOpen::startOpener(const QString& argument, std::function<void(bool)> ended)
{
    auto* opener = new QProcess(openers_.get());
    opener->setProgram(QString::fromLatin1(kOpener));
    opener->setArguments({argument});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // A crash is reported by errorOccurred and by finished; only a failed start
    // has no finished.
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, ended](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        ended(false);
    });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, ended](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         ended(status == QProcess::NormalExit && exitCode == 0);
                     });
    opener->start();
}

}  // namespace morvane
