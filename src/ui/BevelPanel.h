#pragma once

#include "GameState.h"

#include <QString>
#include <QWidget>

namespace vakora::ui {

// A panel: solid colour, a 1-px bevel and a centred one-line caption.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Raised, Lowered, None };

    BevelPanel(QWidget* parent, const QString& name, QRect bounds, Colour colour, Bevel bevel = Bevel::Raised);

    void SetColour(Colour colour);
    Colour GetColour() const { return colour_; }
    // The caption's colour: the window's text colour unless the panel is too
    // dark for it.
    Colour TextColour() const;
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetBevel(Bevel bevel);
    // The bevel grows with the board.
    void SetLineWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_;
    QString caption_;
    Bevel bevel_;
    int lineWidth_ = 1;
};

} // namespace vakora::ui
