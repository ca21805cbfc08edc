// The first scene: the progress of a cold start, then the start menu. The game returns to it after a logout.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/login/StartUp.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"

namespace game {

class AccountLogin;
class StartUpView;

class HomeLayer : public Layer {
public:
    /// On the way back the data is already loaded.
    enum class Mode { ColdStart, BackHome };

    static Ptr<Scene> scene(Mode mode, int touchPriority = TouchPriority::kStartScreen);

    HomeLayer(Mode mode, int touchPriority);
    ~HomeLayer() override;

private:
    void buildBackdrop();
    void buildMenu();
    void buildLoginWait();
    Ptr<TextViewFT> addTextItem(std::string_view words, Vec2 position, MenuItem::Callback callback);

    void scheduleStep();
    void Step();
    void ReadyToStartGame();
    void askAboutSound();
    void pressBack() const;

    void SetAccount();
    void SetServerNameByServerConfigID(int id);
    void openServerList();
    void start();
    void pollLogins();
    void showWait();

    /// While one first scene gives way to another, both use the base texts.
    static inline int s_instances = 0;

    SheetHandle m_sheet{kBaseSheet};
    StartUp m_startUp;
    bool m_ready = false;
    Ptr<AccountLogin> m_login;

    Ptr<StartUpView> m_startUpView;
    Ptr<Node> m_startPanel, m_dialogs, m_wait;
    Ptr<Menu> m_menu;
    Ptr<TextViewFT> m_account, m_server, m_waitText;
};

} // namespace game
