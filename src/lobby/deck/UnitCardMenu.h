#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"

#include <vector>

namespace ox
{

/// A small menu beside a card. A press outside closes it.
class UnitCardMenu : public Component
{
public:
    std::vector<Ref<Text>> menuTexts;

    /// At a screen point. The callback is told the index of the entry chosen.
    void Show(float x, float y, const std::vector<std::string>& texts, Callback<int> callback);
    void OnClickMenu(int idx);

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    Callback<int> _callback;
};

} // namespace ox
