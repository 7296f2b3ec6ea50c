#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "foundations/ui/scrolling/UITableView.h"
#include "foundations/ui/windows/PopupManager.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{

/// The window of the gifts that the server has sent, as the lobby last fetched them.
class PostBoxPanel : public Component, public IClosable
{
public:
    Ref<UITableView> tableView;
    Ref<Button> receiveAllButton;

    void Show();
    void Reload();
    /// Also fetches the posts again.
    void Hide();
    void Close() override { Hide(); }

    /// True when it has asked the player to accept a kind of package. A yes goes on to receive everything.
    bool CheckAcceptable();
    /// Gifts of experience stay, for each needs a hero. A tap while the gifts are on their way does nothing.
    void OnClickReceiveAll();

    void Bind(Binder& bind) override;

private:
    Task<> ReceiveAll();

    OneAtATime _receipt;
};

} // namespace ox
