#pragma once

#include "GameDialog.h"

#include "SettingsLocation.h"

#include <array>

class QLineEdit;
class QSlider;

namespace vakora::ui {

class TPanel;
class TBitBtn;
class TSeatCheckBox;

// The preferences dialog: player count, names and which seats the computer
// plays. Results: 1 names and seat kinds stored (the board takes them over
// in the running game), 4 count changed (the board restarts), 3 Abort,
// 2 the close box. A write that fails keeps the dialog open, unless a write
// before it went through: then the board has to follow the file.
class TForm3 : public TGameDialog {
    Q_OBJECT
public:
    explicit TForm3(const SettingsLocation& settings, QWidget* parent = nullptr);

    QSlider* TrackBar1() const { return trackBar1_; }
    // n = 1..4
    QLineEdit* Edit(int n) const { return edits_.at(n - 1); }
    // n = 1..4, ticked when the computer plays seat n
    TSeatCheckBox* CheckBox(int n) const { return checkBoxes_.at(n - 1); }
    // n = 2..4, the indicator captioned n
    TPanel* Indicator(int n) const { return indicators_.at(n - 2); }
    TBitBtn* BitBtn1() const { return bitBtn1_; }
    TBitBtn* BitBtn2() const { return bitBtn2_; }

public slots:
    void FormShow() override;
    void TrackBar1Change();
    void BitBtn1Click();
    void BitBtn2Click();
private:
    void CreateControls();
    void SetIndicators();
    // Writes the count (when asked), the names and then the seat kinds, up
    // to a write that fails, which is shown. Returns whether anything was stored.
    bool Store(bool withCount);

    SettingsLocation settings_;
    QSlider* trackBar1_ = nullptr;
    std::array<TPanel*, 3> indicators_{};
    std::array<QLineEdit*, 4> edits_{};
    std::array<TSeatCheckBox*, 4> checkBoxes_{};
    TBitBtn* bitBtn1_ = nullptr;
    TBitBtn* bitBtn2_ = nullptr;
};

} // namespace vakora::ui
