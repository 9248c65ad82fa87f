#include "PreferencesDialog.h"

#include "Announcer.h"
#include "Fonts.h"
#include "GameState.h"
#include "IoError.h"
#include "Modal.h"
#include "Preferences.h"
#include "Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
#include <QValidator>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace vakora::ui {

namespace {
constexpr Colour CaptionColour = 0xFFFFFF;
// The window as designed ends at DesignedWidth; the strips have no room for
// a level, so a column for it is added beyond.
constexpr int DesignedWidth = 342;
// Makes the window 342 + 100 = 442 wide. The divider, the level strips and their caption are sized
// from it too, but PacePanelBounds is written out by hand and has to be adjusted along with it.
constexpr int LevelColumnWidth = 100;

// Beside the count's panel, in the column the level boxes added.
constexpr QRect PacePanelBounds{337, 128, 97, 78};
// The slider's last step has to be the longest pace allowed; changing the table's end or the limit
// alone stops the build.
static_assert(PreferencesDialog::PaceSteps.back() == MaxComputerPace);

// The step nearest to a pace, so a hand-edited one shows too.
int PaceStep(int pace)
{
    // Compares distances and returns the step's index, which is what the slider holds. With a pace
    // 50 away from two steps, the one that comes first in the table wins.
    const auto& steps = PreferencesDialog::PaceSteps;
    const auto nearest = std::ranges::min_element(steps, {}, [pace](int step) { return std::abs(step - pace); });
    return static_cast<int>(nearest - steps.begin());
}

// Where a level stands in its box.
int LevelIndex(ComputerLevel level)
{
    // The level boxes are filled in the order of ComputerLevels, so this position is also the
    // box's index. The level has to be in the table: a missing one would give the table's length,
    // one past the last entry.
    return static_cast<int>(std::ranges::find(ComputerLevels, level) - std::begin(ComputerLevels));
}

// A Colour has red in its lowest byte, the reverse of the usual RRGGBB. Red 0x12, green 0x34 and
// blue 0x56 give 0x563412.
Colour FromQColor(const QColor& c)
{
    return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 | static_cast<Colour>(c.blue()) << 16;
}

// The settings file drops control characters from a value; drop them as they
// are typed or pasted too, so a name box never shows what was not stored.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        // Goes from the back so that a removal does not shift characters still to be looked at.
        // With "A", tab, "B", newline and the cursor at 4, the newline goes first (cursor 3), then
        // the tab (cursor 2), leaving "AB" with the cursor at its end.
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input.at(i).category() == QChar::Other_Control) {
                input.remove(i, 1);
                // Only a character removed before the cursor moves it.
                if (pos > i)
                    --pos;
            }
        }
        // The text has been cleaned by now, so no input is refused, not even an empty name.
        return Acceptable;
    }
};

} // namespace

PreferencesDialog::PreferencesDialog(const SettingsLocation& settings, QWidget* parent)
    : GameDialog({.name = "Form3",
                  .title = "Form3",
                  .size = {DesignedWidth + LevelColumnWidth, 423},
                  .position = {280, 158},
                  .fixedSize = true,
                  .colour = std::nullopt,
                  .escCloses = false},
                 parent),
      settings_(settings)
{
    CreateControls();
    // The caption shown stays as designed; a screen reader says what it is.
    setAccessibleName(QStringLiteral("Voorkeuren"));
}

void PreferencesDialog::CreateControls()
{
    const Colour face = FromQColor(palette().color(QPalette::Button));

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(0, 0, width(), 86);
    banner->setAlignment(Qt::AlignCenter);
    banner->setAttribute(Qt::WA_TranslucentBackground);
    banner->setPixmap(TransparentPicture(QImage(QStringLiteral(":/art/prefs-banner.png"))));

    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("Bevel1"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(-4, 88, 360 + LevelColumnWidth, 2);

    auto* title = new QLabel(QStringLiteral("Preferences:"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(GameFont(QStringLiteral("Lucida Console"), 21, true));
    title->setGeometry(8, 96, 168, 21);

    auto* countPanel = new BevelPanel(this, QStringLiteral("Panel3"), {8, 128, 321, 105}, face, BevelPanel::Bevel::Lowered);
    countPanel->SetCaption(QString());

    auto* countText = new QLabel(QStringLiteral("Antaal speler:"), countPanel);
    countText->setObjectName(QStringLiteral("StaticText1"));
    countText->setTextFormat(Qt::PlainText);
    countText->setFont(GameFont(QStringLiteral("Lucida Console"), 19));
    countText->setGeometry(8, 18, 158, 23);

    countSlider_ = new QSlider(Qt::Horizontal, countPanel);
    countSlider_->setObjectName(QStringLiteral("TrackBar1"));
    countSlider_->setGeometry(8, 52, 297, 45);
    countSlider_->setRange(MinPlayers, MaxPlayers);
    countSlider_->setSingleStep(1);
    countSlider_->setPageStep(1);
    countSlider_->setTickInterval(1);
    countSlider_->setTickPosition(QSlider::TicksBelow);
    countSlider_->setValue(MaxPlayers);
    countSlider_->setAccessibleName(QStringLiteral("Aantal spelers"));
    connect(countSlider_, &QSlider::valueChanged, this, &PreferencesDialog::CountChanged);

    const QFont indicatorFont = GameFont(QStringLiteral("Tahoma"), 19, true);
    for (int n = MinPlayers; n <= MaxPlayers; ++n) {
        auto* indicator = new BevelPanel(countPanel, QStringLiteral("Pan%1").arg(n),
                                     {168 + 32 * (n - MinPlayers), 16, 25, 25}, face, BevelPanel::Bevel::Lowered);
        indicator->SetCaption(QString::number(n));
        indicator->setFont(indicatorFont);
        indicators_.at(n - MinPlayers) = indicator;
    }

    auto* namePanel = new BevelPanel(this, QStringLiteral("Panel2"), {-5, 240, 360, 129}, face, BevelPanel::Bevel::Lowered);
    namePanel->SetCaption(QString());

    const QFont captionFont = GameFont(QStringLiteral("Impact"), 13);
    // Over the part of the names' panel that the window never showed, so the
    // strips run on into it.
    auto* levelPanel = new BevelPanel(this, QStringLiteral("LevelPanel"),
                                      {DesignedWidth, 240, LevelColumnWidth + 5, 129}, face, BevelPanel::Bevel::Lowered);
    levelPanel->SetCaption(QString());
    auto* levelCaption = new QLabel(QStringLiteral("Niveau"), this);
    levelCaption->setObjectName(QStringLiteral("LevelCaption"));
    levelCaption->setTextFormat(Qt::PlainText);
    levelCaption->setFont(captionFont);
    levelCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    levelCaption->setGeometry(DesignedWidth, 212, LevelColumnWidth, 24);
    const QFont editFont = GameFont(QStringLiteral("MS Sans Serif"), 16);
    auto* validator = new NameValidator(this);
    for (int n = 1; n <= MaxPlayers; ++n) {
        const int top = 10 + 30 * (n - 1);
        const Colour dark = SeatShade(n, Shade::Dark);

        QLabel* caption = MakeBand(namePanel, QStringLiteral("Label%1").arg(2 * n), {0, top, 100, 20}, dark);
        caption->setTextFormat(Qt::PlainText);
        caption->setText(QStringLiteral("Speler %1 naam: ").arg(n));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(captionFont);
        SetReadableTextColour(caption, dark, CaptionColour);

        auto* edit = new QLineEdit(QString::fromStdString(DefaultPlayerName(n)), namePanel);
        edit->setObjectName(QStringLiteral("Edit%1").arg(n));
        edit->setGeometry(100, top, 120, 20);
        edit->setFrame(false);
        edit->setFont(editFont);
        edit->setValidator(validator);
        edit->setAccessibleName(QStringLiteral("Naam van speler %1").arg(n));
        edits_.at(n - 1) = edit;

        MakeBand(namePanel, QStringLiteral("Label%1").arg(2 * n + 1), {220, top, 150, 20}, dark);

        // On the strip beside the name, inside the part the window shows.
        auto* computer = new SeatCheckBox(namePanel, QStringLiteral("CheckBox%1").arg(n), {226, top, 74, 20},
                                           QStringLiteral("Computer"), SeatShade(n, Shade::Light),
                                           SeatShade(n, Shade::Medium), dark);
        computer->setFont(captionFont);
        computer->setAccessibleName(QStringLiteral("Speler %1 is de computer").arg(n));
        checkBoxes_.at(n - 1) = computer;

        MakeBand(levelPanel, QStringLiteral("LevelBand%1").arg(n), {0, top, LevelColumnWidth + 5, 20}, dark);
        auto* level = new QComboBox(levelPanel);
        level->setObjectName(QStringLiteral("LevelBox%1").arg(n));
        level->setGeometry(4, top, LevelColumnWidth - 10, 20);
        for (const ComputerLevel each : ComputerLevels)
            level->addItem(QString::fromUtf8(LevelLabel(each)));
        level->setToolTip(QStringLiteral("Hoe goed de computer speelt."));
        level->setAccessibleName(QStringLiteral("Niveau van speler %1").arg(n));
        // Over AT-SPI this Qt names a list box by its choice, whatever its
        // name: a label says what the box is. Orca reads no choice from its
        // list either: the description holds it, and a new one is said.
        auto* levelName = new QLabel(level->accessibleName(), levelPanel);
        levelName->setObjectName(QStringLiteral("LevelName%1").arg(n));
        levelName->setBuddy(level);
        levelName->hide();
        if (!announcer_)
            announcer_ = new Announcer(levelPanel);
        level->setAccessibleDescription(level->currentText());
        connect(level, &QComboBox::currentTextChanged, this, [this, level](const QString& text) {
            level->setAccessibleDescription(text);
            // A choice the player makes, not one read from the settings.
            if (focusWidget() == level)
                announcer_->Say(text);
        });
        levelBoxes_.at(n - 1) = level;
        connect(computer, &QCheckBox::toggled, this, [this, n] { EnableLevel(n); });
        // The strip has no room for a caption: a globe stands for it. Seat 1
        // is the host's own.
        if (n == 1)
            continue;
        auto* remote = new SeatCheckBox(namePanel, QStringLiteral("RemoteBox%1").arg(n), {302, top, 38, 20}, QString(),
                                        SeatShade(n, Shade::Light), SeatShade(n, Shade::Medium), dark);
        remote->setIcon(RemoteIcon());
        remote->setToolTip(QStringLiteral("Speler op afstand: speelt mee vanaf een andere computer. "
                                          "Zonder online spel speelt de computer deze plaats."));
        remote->setAccessibleName(QStringLiteral("Speler %1 speelt op afstand").arg(n));
        remoteBoxes_.at(n - 2) = remote;
        // A remote seat nobody takes is the computer's.
        connect(remote, &QCheckBox::toggled, this, [this, n] { EnableLevel(n); });
        // A seat is played by the computer or from elsewhere, not both.
        connect(remote, &QCheckBox::toggled, computer, [computer](bool on) {
            if (on)
                computer->setChecked(false);
        });
        connect(computer, &QCheckBox::toggled, remote, [remote](bool on) {
            if (on)
                remote->setChecked(false);
        });
    }

    okButton_ = AddButton(QStringLiteral("BitBtn1"), {88, 376, 75, 25}, QStringLiteral("OK"),
                          StandardGlyph(QStyle::SP_DialogOkButton));
    SetDefaultButton(okButton_);
    connect(okButton_, &QPushButton::clicked, this, &PreferencesDialog::PressOk);

    QPixmap abortGlyph = StandardGlyph(QStyle::SP_DialogAbortButton);
    if (abortGlyph.isNull())
        abortGlyph = StandardGlyph(QStyle::SP_DialogCancelButton);
    abortButton_ = AddButton(QStringLiteral("BitBtn2"), {176, 376, 75, 25}, QStringLiteral("Abort"), abortGlyph,
                             AbortResult);

    setTabOrder(okButton_, abortButton_);
    QWidget* previous = abortButton_;
    for (int i = 0; i < MaxPlayers; ++i) {
        setTabOrder(previous, edits_[i]);
        setTabOrder(edits_[i], checkBoxes_[i]);
        previous = checkBoxes_[i];
        if (i > 0) {
            setTabOrder(previous, remoteBoxes_[i - 1]);
            previous = remoteBoxes_[i - 1];
        }
        setTabOrder(previous, levelBoxes_[i]);
        previous = levelBoxes_[i];
    }
    setTabOrder(previous, countSlider_);
    CreatePaceControl(captionFont);
    setTabOrder(countSlider_, paceSlider_);

    SetIndicators();
    for (int n = 1; n <= MaxPlayers; ++n)
        EnableLevel(n);
}

void PreferencesDialog::CreatePaceControl(const QFont& captionFont)
{
    const Colour face = FromQColor(palette().color(QPalette::Button));
    auto* panel = new BevelPanel(this, QStringLiteral("PacePanel"), PacePanelBounds, face, BevelPanel::Bevel::Lowered);
    panel->SetCaption(QString());
    const int inner = PacePanelBounds.width() - 8;

    auto* caption = new QLabel(QStringLiteral("Computertempo"), panel);
    caption->setObjectName(QStringLiteral("PaceCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(captionFont);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(4, 6, inner, 18);

    paceSlider_ = new QSlider(Qt::Horizontal, panel);
    paceSlider_->setObjectName(QStringLiteral("PaceSlider"));
    paceSlider_->setGeometry(4, 26, inner, 24);
    // The slider holds an index into PaceSteps, not a pace; Store looks the pace up again.
    paceSlider_->setRange(0, static_cast<int>(PaceSteps.size()) - 1);
    paceSlider_->setSingleStep(1);
    paceSlider_->setPageStep(2);
    paceSlider_->setValue(PaceStep(DefaultComputerPace));
    paceSlider_->setToolTip(QStringLiteral("Hoe lang de computer wacht tussen twee zetten."));
    paceSlider_->setAccessibleName(QStringLiteral("Tempo van de computer"));
    caption->setBuddy(paceSlider_);

    auto* fast = new QLabel(QStringLiteral("snel"), panel);
    fast->setObjectName(QStringLiteral("PaceFast"));
    fast->setGeometry(4, 52, inner / 2, 18);
    fast->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* slow = new QLabel(QStringLiteral("rustig"), panel);
    slow->setObjectName(QStringLiteral("PaceSlow"));
    // Takes the odd pixel: the inner width of 89 splits into 44 for the left label and 45 for this
    // one.
    slow->setGeometry(4 + inner / 2, 52, inner - inner / 2, 18);
    slow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void PreferencesDialog::EnableLevel(int n)
{
    // The test for n > 1 has to come first, as seat 1 has no remote box to ask. When a seat
    // changes from computer to remote, its level stays enabled throughout, because the remote box
    // is already on when the other goes off.
    LevelBox(n)->setEnabled(ComputerBox(n)->isChecked() || (n > 1 && RemoteBox(n)->isChecked()));
}

void PreferencesDialog::BeforeShowing()
{
    // A hand-edited count still shows as one the game can play.
    countSlider_->setValue(ReadPlayerCount(settings_));
    // Overwrites whatever was left in the controls, so changes abandoned at an earlier showing do
    // not come back.
    for (int n = 1; n <= MaxPlayers; ++n) {
        NameEdit(n)->setText(QString::fromStdString(ReadPlayerName(settings_, n)));
        // A file that says both: the newer choice, from elsewhere, wins.
        const bool remote = n > 1 && ReadSeatIsRemote(settings_, n);
        // Already off for a remote seat, so setting the remote box next agrees with the rule that
        // at most one of the two is on.
        ComputerBox(n)->setChecked(!remote && ReadSeatIsComputer(settings_, n));
        if (n > 1)
            RemoteBox(n)->setChecked(remote);
        LevelBox(n)->setCurrentIndex(LevelIndex(ReadComputerLevel(settings_, n)));
    }
    // Remembered so that Store can tell whether the player moved the slider. Moving it away and
    // back counts as not moved.
    shownPaceStep_ = PaceStep(ReadComputerPace(settings_));
    paceSlider_->setValue(shownPaceStep_);
    // The slider sends no signal when its value stays the same, so the indicators are set here in
    // any case.
    SetIndicators();
}

void PreferencesDialog::CountChanged() { SetIndicators(); }

void PreferencesDialog::SetIndicators()
{
    // The slider has the same range as this loop, so exactly one panel is raised.
    for (int n = MinPlayers; n <= MaxPlayers; ++n)
        Indicator(n)->SetBevel(n == countSlider_->value() ? BevelPanel::Bevel::Raised : BevelPanel::Bevel::Lowered);
}

// Returns whether anything reached the file, not whether everything did. The first write to fail
// ends the rest, and the player sees the error. If the count is written and a name then fails, the
// result is still true; if the very first write fails, it is false.
bool PreferencesDialog::Store(bool withCount)
{
    bool stored = false;
    try {
        // The count goes first: if it cannot be written, no name is changed either and the file
        // still holds the old game.
        if (withCount) {
            WritePlayerCount(settings_, countSlider_->value());
            stored = true;
        }
        // Names are written even when unchanged, so OK without any change still returns true and
        // closes the dialog. The writes further down may all be skipped and could not be relied on
        // for that.
        for (int n = 1; n <= MaxPlayers; ++n) {
            WritePlayerName(settings_, n, NameEdit(n)->text().toStdString());
            stored = true;
        }
        for (int n = 1; n <= MaxPlayers; ++n)
            WriteSeatIsComputer(settings_, n, ComputerBox(n)->isChecked());
        // Only changes: the file of a player who never plays online stays as it was.
        for (int n = 2; n <= MaxPlayers; ++n) {
            if (RemoteBox(n)->isChecked() != ReadSeatIsRemote(settings_, n))
                WriteSeatIsRemote(settings_, n, RemoteBox(n)->isChecked());
        }
        // Only changes, as for the remote seats: a level never picked is not written.
        for (int n = 1; n <= MaxPlayers; ++n) {
            // Levels of disabled boxes are compared and stored too, so a choice survives while a
            // person plays the seat.
            const ComputerLevel level = ComputerLevels[LevelBox(n)->currentIndex()];
            if (level != ReadComputerLevel(settings_, n))
                WriteComputerLevel(settings_, n, level);
        }
        // Only when moved: a hand-edited pace between two steps stays.
        if (paceSlider_->value() != shownPaceStep_)
            WriteComputerPace(settings_, PaceSteps.at(static_cast<std::size_t>(paceSlider_->value())));
    } catch (const IoError& e) {
        ShowErrorBox(this, QString::fromStdString(e.what()) + QLatin1Char('.'));
    }
    return stored;
}

void PreferencesDialog::PressOk()
{
    // Once a write went through, the board has to follow the file, so the
    // dialog ends with its result even when a later write failed. When
    // nothing was stored, the choice stays open to try again.
    if (ReadStoredPlayerCount(settings_) == countSlider_->value()) {
        // The count stays as it is, so no restart needs confirming.
        if (Store(false))
            done(NamesStoredResult);
        return;
    }
    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Wil je het speel herstarten?"),
                        QMessageBox::Yes | QMessageBox::Cancel, this);
    confirm.setObjectName(QStringLiteral("Confirm"));
    // Anything but Yes returns to the dialog with the choices as they were and nothing written.
    if (RunModal(confirm) != QMessageBox::Yes)
        return;
    // When the count could not be written the dialog stays open, and as the file still differs
    // from the slider, the next OK asks again.
    if (Store(true))
        done(CountChangedResult);
}

} // namespace vakora::ui
