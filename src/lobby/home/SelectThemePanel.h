#pragma once

#include "engine/ui/Button.h"
#include "foundations/ui/windows/PopupManager.h"

#include <vector>

namespace ox
{

/// The list of themes. Those up to the first that is not cleared can be chosen.
class SelectThemePanel : public Component, public IClosable
{
public:
    /// In the order of the themes, each with the texts "Num" and "Name" below it.
    std::vector<Ref<Button>> themeButtons;

    /// The callback is told the chosen theme.
    void Show(Callback<int> callback);
    void Hide();
    void OnClickTheme(int id);
    void Close() override { Hide(); }

    void Bind(Binder& bind) override;

private:
    Callback<int> _callback;
};

} // namespace ox
