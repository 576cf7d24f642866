// The options window: the user's and the company's data on two tabs, the
// alternative-database switch (a stored code that is no state of its box, as
// 5, shows ticked and is kept while the box stays ticked), and OK (take and
// store), Cancel (leave) and Apply (take, keep the window open, store
// nothing). When the store cannot be written, OK says so in a message naming
// its file and the window stays open with what was entered.
#pragma once

#include "common/ProgramRecords.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLineEdit;

namespace morvane {

class frmOptions : public QDialog {
    Q_OBJECT

public:
    // settings: the program-wide record the window edits; store: where OK
    // writes it; messages: where a store that cannot be written is told.
    frmOptions(UserSettings& settings, SettingsStore& store, MessageBoxSink& messages, std::int32_t sprachOffset,
               QWidget* parent = nullptr);

    // Resource texts, then each control from its field; runs when the window is
    // first shown.
    void Form_Load();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls into the fields, in the window's order.
    void takeControls();

    UserSettings& settings_;
    SettingsStore& store_;
    MessageBoxSink& messages_;
    std::int32_t sprachOffset_;
    bool loaded_ = false;
    QLineEdit* text_[13] = {};  // Text1 .. Text12 at their numbers
    QCheckBox* Check1_;
    // The alternative-database code that the ticked box stands for where it is
    // none of the box's states (5, -1); 0 where the box's state is the code.
    std::int16_t keptCode_ = 0;
};

}  // namespace morvane
