// The board window's controls, in the order they are made: later controls
// are drawn over earlier ones.
#include "Fonts.h"
#include "BoardWindow.h"
#include "Places.h"
#include "Scaling.h"
#include "WindowSettings.h"
#include "Widgets.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QShortcut>

namespace vakora::ui {

namespace {

// The lowest byte is red and the highest blue: Red is 0x0000FF and Navy, a dark blue, is 0x800000.
constexpr Colour Purple = 0x800080, LightCyan = 0xFFFF80, Fuchsia = 0xFF00FF, Orange = 0x0080FF, Red = 0x0000FF,
                 Yellow = 0x00FFFF, Green = 0x008000, Navy = 0x800000, Pale = BoardColor;

// Squares run clockwise from the bottom right corner: left along the bottom, up, right along the
// top and down. A side is 80 + 9 * 60 + 80 = 700 pixels. Square 10 starts at 620 - 540 = 80, just
// where corner 11 ends. Nothing checks the range: n above 31 counts as the right side.
QRect SquareBounds(int n)
{
    if (n == 1)
        return {620, 620, 80, 80};
    if (n <= 10)
        return {620 - 60 * (n - 1), 620, 60, 80};
    if (n == 11)
        return {0, 620, 80, 80};
    if (n <= 20)
        return {0, 620 - 60 * (n - 11), 80, 60};
    if (n == 21)
        return {0, 0, 80, 80};
    if (n <= 30)
        return {80 + 60 * (n - 22), 0, 60, 80};
    if (n == 31)
        return {620, 0, 80, 80};
    return {620, 80 + 60 * (n - 32), 80, 60};
}

// The strip along the side of a square that faces the centre.
QRect StripBounds(int n)
{
    // Corners never get here, as their entry in Strips has label 0. The bounds count from the
    // square's own top left, so on the left side, 80 wide, x = 70 is the inner edge.
    if (n <= 10)
        return {0, 0, 60, 10};
    if (n <= 20)
        return {70, 0, 10, 60};
    if (n <= 30)
        return {0, 70, 60, 10};
    return {0, 0, 10, 60};
}

// The label number completes an object name: 3 makes "Label3". An empty entry has 0, which means
// no strip.
struct Strip {
    int label;
    Colour colour;
};

// Square n's strip label and colour; the corners have two bands of their own.
constexpr Strip Strips[41] = {
    {},          {},           {3, Purple}, {40, Pale},   {4, Purple}, {41, Pale},   {42, Pale},  {5, LightCyan},
    {43, Pale},  {6, LightCyan}, {7, LightCyan}, {},       {8, Fuchsia}, {33, Pale},  {9, Fuchsia}, {10, Fuchsia},
    {34, Pale},  {11, Orange}, {35, Pale},  {12, Orange}, {13, Orange}, {},          {14, Red},   {44, Pale},
    {15, Red},   {16, Red},    {45, Pale},  {17, Yellow}, {18, Yellow}, {46, Pale},  {19, Yellow}, {},
    {20, Green}, {21, Green},  {39, Pale},  {22, Green},  {38, Pale},  {37, Pale},   {23, Navy},  {36, Pale},
    {24, Navy},
};

// The bounds count from the corner of the panel that holds the band, not from the board.
struct Band {
    int label;
    QRect bounds;
};

struct Corner {
    int square;
    Colour colour;
    Band first;
    Band second;
};

// Unlike the strips, these bands lie on the two outer edges. One runs the full 80 pixels and the
// other 70, so that they meet without overlapping.
constexpr Corner Corners[] = {
    {1, 0xFF0000, {1, {0, 70, 80, 10}}, {2, {70, 0, 10, 70}}},
    {11, 0x0000FF, {25, {0, 70, 80, 10}}, {26, {0, 0, 10, 70}}},
    {21, 0x408080, {27, {0, 10, 10, 70}}, {28, {0, 0, 80, 10}}},
    {31, 0x804000, {29, {70, 10, 10, 70}}, {30, {0, 0, 80, 10}}},
};

// The panel inside the ring of squares, which holds the turn banner.
constexpr int CentrePanel = SquareCount + 1;

// Holds a shade rather than a colour, so that one table serves every seat; SetBanner turns the
// shade into the colour it is given.
struct BannerBand {
    int label;
    QRect bounds;
    Shade shade;
};

// The turn banner: three frame bands in the shades of the seat to play.
constexpr BannerBand BannerBands[] = {
    {51, {7, 7, 538, 23}, Shade::Dark},     {52, {10, 4, 23, 532}, Shade::Dark},
    {53, {507, 4, 23, 532}, Shade::Dark},   {54, {7, 510, 526, 23}, Shade::Dark},
    {55, {10, 4, 520, 6}, Shade::Medium},   {56, {1, 536, 538, 3}, Shade::Light},
    {57, {4, 4, 6, 532}, Shade::Medium},    {58, {536, 4, 3, 532}, Shade::Light},
    {59, {1, 4, 3, 532}, Shade::Light},     {60, {530, 4, 6, 532}, Shade::Medium},
    {61, {1, 1, 538, 3}, Shade::Light},     {62, {10, 530, 520, 6}, Shade::Medium},
};
// The band that carries the banner's text.
constexpr int BannerTextBand = 51;

// Each seat's money field, in the seat's dark shade.
constexpr QPoint MoneyFieldPlaces[] = {{700, 320}, {700, 360}, {700, 400}, {700, 440}};

// Pawns in the order made, each over the last: pawn 1 is on top.
constexpr int PawnOrder[] = {2, 3, 4, 1};

// Name("Panel", 12) gives "Panel12", the form that Square, Pawn and MoneyFieldOf search for; a
// changed prefix must change there too.
QString Name(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

QFrame* MakeBevel(QWidget* parent, const char* name, QRect bounds)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setGeometry(bounds);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return bevel;
}

} // namespace

// Builds the board from the tables above, with places in laid-out pixels. The stage comes first as
// the board's parent, and the squares come before the corner bands and pawns, which look them up
// by name. The keys come last, as they need both buttons.
void BoardWindow::CreateControls()
{
    MakeStage();
    board_ = new QWidget(stage_);
    board_->setObjectName(QStringLiteral("Board"));
    board_->setGeometry({QPoint(), BoardSize});
    Paint(board_, WindowColour);
    boardLayout_ = new ScaledLayout(board_);

    const QFont diceFont = GameFont(QStringLiteral("Haettenschweiler"), 32, true);
    dieLabels_ = {MakeLabel(board_, QStringLiteral("Label31"), {710, 56}, QStringLiteral("0"), diceFont),
                  MakeLabel(board_, QStringLiteral("Label32"), {760, 56}, QStringLiteral("0"), diceFont)};
    for (QLabel* die : dieLabels_)
        SetReadableTextColour(die, WindowColour);
    MakeBevel(board_, "Bevel1", {700, 50, 80, 50})->setCursor(Qt::PointingHandCursor);
    // This frame and the next leave 10 pixels around the 60 by 60 buttons made below: 700 + 10 =
    // 710 across, 105 + 10 = 115 down.
    MakeBevel(board_, "Bevel2", {700, 105, 80, 80});
    MakeBevel(board_, "Bevel3", {700, 190, 80, 80});

    const QFont squareFont = GameFont(QStringLiteral("Tahoma"), 9);
    // Strips is indexed by square number with entry 0 unused, so its 41 entries allow squares up
    // to 40.
    for (int n = 1; n <= SquareCount; ++n) {
        auto* panel = new BevelPanel(board_, Name("Panel", n), SquareBounds(n), BoardColor);
        panel->setFont(squareFont);
        if (Strips[n].label != 0)
            MakeBand(panel, Name("Label", Strips[n].label), StripBounds(n), Strips[n].colour);
    }
    for (const auto& corner : Corners) {
        BevelPanel* panel = Square(corner.square);
        // The loop above gave the corners the plain board colour and no strip; their own colour
        // and bands are added here.
        panel->SetColour(corner.colour);
        MakeBand(panel, Name("Label", corner.first.label), corner.first.bounds, Pale);
        MakeBand(panel, Name("Label", corner.second.label), corner.second.bounds, Pale);
    }
    for (const int player : PawnOrder) {
        const QPixmap picture = TransparentPicture(QImage(QStringLiteral(":/art/pawn%1.png").arg(player)));
        const Spot spot = NewBoardSpot(player);
        // The pawns are children of the start square's panel, not of the board. Pawn() still finds
        // them, because its search goes through all descendants.
        MakePicture(Square(StartSquare), Name("Image", player), {spot.left, spot.top}, picture);
    }

    auto* plus = new QLabel(QStringLiteral("+"), board_);
    plus->setObjectName(QStringLiteral("StaticText1"));
    plus->setGeometry(734, 56, 20, 36);
    plus->setFont(GameFont(QStringLiteral("Haettenschweiler"), 27));
    SetReadableTextColour(plus, WindowColour);

    // Fills the hole in the ring exactly: 700 - 2 * 80 = 540. Being named as the panel after the
    // last square, it can be fetched with Square(CentrePanel).
    auto* centre = new BevelPanel(board_, Name("Panel", CentrePanel), {80, 80, 540, 540}, BoardColor,
                                  BevelPanel::Bevel::Lowered);
    // The constructor took the object name as caption, which would otherwise be painted in the
    // middle of the board.
    centre->SetCaption({});
    const QFont bannerFont = GameFont(QStringLiteral("Georgia"), 19);
    for (const auto& band : BannerBands) {
        QLabel* label = MakeBand(centre, Name("Label", band.label), band.bounds, SeatShade(1, band.shade));
        label->setFont(bannerFont);
        label->setAlignment(Qt::AlignCenter);
        SetTextColour(label, Navy);
    }
    // Must follow the loop: SetBanner looks up every band by name and uses the result without a
    // null check.
    SetBanner(QStringLiteral("Speler 1 aan de beurt."),
              {SeatShade(1, Shade::Dark), SeatShade(1, Shade::Medium), SeatShade(1, Shade::Light)});

    const QFont nameFont = GameFont(QStringLiteral("Tahoma"), 11, true);
    for (int p = 1; p <= MaxPlayers; ++p) {
        // Players count from 1 and the places from 0, hence p - 1.
        auto* edit = new MoneyField(board_, Name("LabeledEdit", p), QRect(MoneyFieldPlaces[p - 1], QSize(80, 21)));
        Paint(edit, SeatShade(p, Shade::Dark));
        SetReadableTextColour(edit, SeatShade(p, Shade::Dark));
        // The name stands on the window itself.
        SetReadableTextColour(edit->EditLabel(), WindowColour);
        edit->EditLabel()->setFont(nameFont);
        // With Qt's automatic format, a name that looks like HTML would be shown as rich text.
        edit->EditLabel()->setTextFormat(Qt::PlainText);
        boardLayout_->FontOnly(edit->EditLabel());
        SetPlayerName(p, "Speler" + std::to_string(p) + " $$");
        edit->setVisible(false);
    }

    nextButton_ = new PictureButton(board_, QStringLiteral("Button4"), {710, 200, 60, 60}, QStringLiteral("&Next"),
                           QPixmap(QStringLiteral(":/art/chevrons.png")), 0, PictureButton::Layout::GlyphBottom);
    nextButton_->setEnabled(false);
    diceButton_ = new PictureButton(board_, QStringLiteral("Button1"), {710, 115, 60, 60}, QString(),
                           QPixmap(QStringLiteral(":/art/dice.png")));
    connect(nextButton_, &QPushButton::clicked, this, &BoardWindow::PressNext);
    connect(diceButton_, &QPushButton::clicked, this, &BoardWindow::PressDice);
    // The tooltips name the keys R and N, which CreateKeys binds; a change to one needs the other.
    diceButton_->setToolTip(
        QStringLiteral("Klik om de dobbelstenen te laten rollen en klik nog eens om ze te stoppen (toets R)."));
    nextButton_->setToolTip(QStringLiteral("Geef de beurt aan de volgende speler (toets N)."));
    // Face 0 agrees with the "0" both die labels start with.
    DescribeDie(1, 0);
    DescribeDie(2, 0);
    DescribeDiceButton(false);
    DescribeNextButton();
    CreateKeys();
}

// Recolours all twelve bands on each call, but writes the text on one only. The bands are found by
// name inside the centre panel, so CreateControls must have made them.
void BoardWindow::SetBanner(const QString& text, const BannerColours& colours)
{
    const BevelPanel* centre = Square(CentrePanel);
    for (const auto& band : BannerBands) {
        auto* label = centre->findChild<QLabel*>(Name("Label", band.label));
        Paint(label, band.shade == Shade::Dark ? colours.dark
                     : band.shade == Shade::Medium ? colours.medium : colours.light);
        if (band.label == BannerTextBand) {
            label->setText(text);
            // The text band has the dark shade, so readability is judged against that colour, with
            // Navy as the preferred text colour.
            SetReadableTextColour(label, colours.dark, Navy);
        }
    }
}

void BoardWindow::CreateKeys()
{
    // Keys that work wherever the focus is, each as a click on its button.
    // A held key clicks once: a second click would stop the dice at once.
    auto key = [this](Qt::Key k, PictureButton* button) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setAutoRepeat(false);
        // The button is the connection's context object: Qt drops the connection when the button
        // is destroyed, so the captured pointer is not used after that. click() emits clicked, so
        // a key runs the same slot as the mouse.
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    };
    key(Qt::Key_R, diceButton_);
    key(Qt::Key_N, nextButton_);
}

// Must run before anything calls PlaceOnScreen, which reads fullScreenAction_ without a null
// check.
void BoardWindow::CreateMenu()
{
    auto add = [this](QMenu* menu, const char* name, const char* caption, void (BoardWindow::*handler)()) {
        // Captions are read as UTF-8 because one holds an ellipsis character; the object names are
        // plain ASCII.
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        // A null handler would give an entry that does nothing; every call below passes one.
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    add(file, "open1", "&Open", &BoardWindow::ChooseGameToOpen)->setShortcut(QKeySequence::Open);
    saveAsAction_ = add(file, "SaveAs1", "Save &As", &BoardWindow::SaveGameAs);
    // The platform's Save key, such as Ctrl+S, goes to Save As, as the menu has no separate Save
    // entry.
    saveAsAction_->setShortcut(QKeySequence::Save);
    add(file, "Restart1", "&Restart", &BoardWindow::Restart);
    add(file, "Preferences1", "&Preferences", &BoardWindow::OpenPreferences);
    add(file, "Online1", "On&line spelen…", &BoardWindow::OpenOnline);
    add(file, "Exit1", "E&xit", &BoardWindow::ExitGame);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("View1"));
    fullScreenAction_ = add(view, "Fullscreen1", "&Fullscreen", &BoardWindow::ToggleFullScreen);
    // Qt flips the check mark before it emits triggered, so in the handler isChecked() already
    // gives the new state.
    fullScreenAction_->setCheckable(true);
    add(view, "History1", "Ver&loop van het spel", &BoardWindow::ShowHistory)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    add(view, "ViewonlinerulesDuits1", "&View online rules (Duits)", &BoardWindow::ShowRules);
    add(view, "about1", "&about", &BoardWindow::ShowAbout);
    // After the laid-out items, which keep their places.
    view->addSeparator();
    fullScreenScaledAction_ = add(view, "FullscreenScaled1", "Volledig scherm ver&groot", &BoardWindow::ToggleFullScreenScaled);
    fullScreenScaledAction_->setCheckable(true);
    // setChecked emits toggled but not triggered, so showing the stored setting does not run
    // ToggleFullScreenScaled.
    fullScreenScaledAction_->setChecked(ReadFullScreenScaled(settings_));
}

} // namespace vakora::ui
