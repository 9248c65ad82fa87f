#pragma once

#include "Preferences.h"

#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace vakora::net {
struct LinkOptions;
}

namespace vakora::ui {

// The chat account of one of the online dialog's tabs: the fields a player
// fills to log in, and the line that reports how it went.
struct AccountFields {
    QLineEdit* address = nullptr;
    QLineEdit* password = nullptr; // shown as dots
    QLineEdit* server = nullptr;   // optional: "server" or "server:port"
    QCheckBox* remember = nullptr; // the password, in the keyring
    QLabel* status = nullptr;

    // The fields in tab, named prefix + "Address", "Password" and so on.
    static AccountFields Make(QWidget* tab, const QString& prefix);
    // Their rows, labelled, for the tab's layout.
    QFormLayout* Form() const;

    // The account as stored; a server that is none leaves the field empty.
    void Fill(const OnlineAccount& stored) const;
    // The address as typed, without blanks around it.
    QString Address() const;
    OnlineAccount Account() const;
    net::LinkOptions Link() const;
    // The fields' first fault as a sentence for the player; empty when none.
    QString Fault() const;

    void ShowStatus(const QString& text, bool error = false) const;
};

} // namespace vakora::ui
