#pragma once

#include <memory>

namespace vakora::ui {

// The board's controls and windows, for code that only points to them.
class BevelPanel;
class MoneyField;
class PictureButton;
class MessageDialog;
class SessionPump;
class WaitingLabel;
class Announcer;
class QuestionDialog;
class PreferencesDialog;
class StreetDialog;
class NoticeDialog;
class RulesWindow;
class AboutDialog;
class HistoryWindow;
class SplashScreen;
class OnlineDialog;

// The windows the board opens. Each is made on its first use, so that the
// board shows sooner, and then lives as long as the board: a dialog keeps
// its texts and button states from one showing to the next.
struct GameWindows {
    std::unique_ptr<QuestionDialog> questionDialog;
    std::unique_ptr<PreferencesDialog> preferencesDialog;
    std::unique_ptr<StreetDialog> streetDialog;
    std::unique_ptr<NoticeDialog> noticeDialog;
    std::unique_ptr<RulesWindow> rulesWindow;
    std::unique_ptr<AboutDialog> aboutDialog;
    std::unique_ptr<SplashScreen> splashScreen;
    std::unique_ptr<OnlineDialog> onlineDialog;
    std::unique_ptr<HistoryWindow> historyWindow;
};

} // namespace vakora::ui
