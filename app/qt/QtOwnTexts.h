// Qt's own texts in the program's language: the labels and buttons of the
// file and printer dialogs and the standard buttons of the message boxes come
// from Qt's translation file qtbase_<language>.qm (Debian:
// qt6-translations-l10n), not from the program's string table. Where the file
// is missing they stay English.
#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <string>

namespace morvane {

class QtOwnTexts {
public:
    // folder: where Qt's translation files lie (Qt's own translations path
    // unless a test names another).
    explicit QtOwnTexts(QString folder = defaultFolder());
    ~QtOwnTexts();
    QtOwnTexts(const QtOwnTexts&) = delete;
    QtOwnTexts& operator=(const QtOwnTexts&) = delete;

    // Puts Qt's texts into the language of the code ("DE", "EN"), in place
    // of the language they had. False when there is no translation file for
    // it: Qt's texts are then English.
    bool follow(const std::string& languageCode);

    static QString defaultFolder();

private:
    QString folder_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace morvane
