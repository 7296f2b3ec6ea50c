#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundations/ui/windows/PopupManager.h"

namespace ox
{

class NameField;
class Price;

/// The window in which the player renames king and fortrel. The names go to the server as they were typed, and the
/// server alone refuses them. A new login then brings them back.
class NicknameChangePopup : public Component, public IClosable
{
public:
    Ref<NameField> userNameField;
    Ref<NameField> fortrelNameField;
    Ref<Node> priceBox;
    Ref<Price> price;
    /// Takes the price's place in a forced rename.
    Ref<Node> warningBox;
    Ref<Node> confirmButton;
    Ref<Node> cancelButton;

    /// With `nameBan` the rename is forced: it is free, and there is no cancel button.
    void Show(bool nameBan);
    void Hide() { SetActive(false); }
    void Close() override { Hide(); }

    void OnClickConfirm();
    void OnClickCancel() { Hide(); }
    Task<> RequestChangeNickname();

    void Bind(Binder& bind) override;

private:
    /// In cash.
    int cost() const;

    bool _nameBan = false;
};

} // namespace ox
