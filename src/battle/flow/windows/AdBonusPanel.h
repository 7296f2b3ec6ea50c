#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace ox
{

/// A spare question about an advert bonus. No screen opens it, and its only answer so far is no.
class AdBonusPanel : public Component
{
public:
    void Show(Callback<bool> callback);
    void OnClickOk() {}
    void OnClickClose();

    void Bind(Binder& bind) override;

private:
    Callback<bool> _callback;
};

} // namespace ox
