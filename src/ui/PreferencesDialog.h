#pragma once

#include "GameDialog.h"

#include "SettingsLocation.h"

#include <array>

class QComboBox;
class QLineEdit;
class QSlider;

namespace vakora::ui {

class Announcer;
class BevelPanel;
class PictureButton;
class SeatCheckBox;

// The preferences dialog: player count, names, which seats the computer
// plays and how well, and which a player elsewhere takes when this copy
// hosts. A write that fails keeps the dialog open, unless a write before it
// went through: then the board has to follow the file.
class PreferencesDialog : public GameDialog {
    Q_OBJECT
public:
    // Its results, besides CloseBoxResult. Names and seat kinds stored: the
    // board takes them over in the running game.
    static constexpr int NamesStoredResult = 1;
    static constexpr int AbortResult = 3;
    // The count was stored too: the board restarts.
    static constexpr int CountChangedResult = 4;

    explicit PreferencesDialog(const SettingsLocation& settings, QWidget* parent = nullptr);

    QSlider* CountSlider() const { return countSlider_; }
    // The computer's pace, from fast at the left to slow at the right; each
    // step a pause in ms of PaceSteps
    QSlider* PaceSlider() const { return paceSlider_; }
    static constexpr std::array<int, 11> PaceSteps{0, 150, 300, 500, 700, 1000, 1500, 2000, 3000, 5000, 10000};
    // n = 1..4
    QLineEdit* NameEdit(int n) const { return edits_.at(n - 1); }
    // n = 1..4, ticked when the computer plays seat n
    SeatCheckBox* ComputerBox(int n) const { return checkBoxes_.at(n - 1); }
    // n = 2..4, ticked when a player on another computer takes seat n
    SeatCheckBox* RemoteBox(int n) const { return remoteBoxes_.at(n - 2); }
    // n = 1..4, the computer's level at seat n, in the order of ComputerLevels;
    // open to a choice when the computer plays the seat or may take it over
    QComboBox* LevelBox(int n) const { return levelBoxes_.at(n - 1); }
    // n = 2..4, the indicator captioned n
    BevelPanel* Indicator(int n) const { return indicators_.at(n - 2); }
    PictureButton* OkButton() const { return okButton_; }
    PictureButton* AbortButton() const { return abortButton_; }

public slots:
    void BeforeShowing() override;
    void CountChanged();
    void PressOk();

private:
    void CreateControls();
    void CreatePaceControl(const QFont& captionFont);
    void SetIndicators();
    // A level counts only for a seat the computer may play.
    void EnableLevel(int n);
    // Writes the count (when asked), the names and then the seat kinds and
    // levels, up to a write that fails, which is shown. Returns whether
    // anything was stored.
    bool Store(bool withCount);

    SettingsLocation settings_;
    QSlider* countSlider_ = nullptr;
    QSlider* paceSlider_ = nullptr;
    int shownPaceStep_ = 0; // as the file said when the dialog was shown
    std::array<BevelPanel*, 3> indicators_{};
    std::array<QLineEdit*, 4> edits_{};
    std::array<SeatCheckBox*, 4> checkBoxes_{};
    std::array<SeatCheckBox*, 3> remoteBoxes_{};
    std::array<QComboBox*, 4> levelBoxes_{};
    // Says a level newly chosen, which Orca does not read from the box.
    Announcer* announcer_ = nullptr;
    PictureButton* okButton_ = nullptr;
    PictureButton* abortButton_ = nullptr;
};

} // namespace vakora::ui
