#pragma once

#include "platform/text/TextField.hpp"
#include "zolt/levelEditor/controls/EditorPanelCtrl.hpp"

namespace zolt {

/// Asks how many cubes a dispenser holds.
class DispenserPanelCtrl : public EditorPanelCtrl {
public:
    brax::Action<int> onConfirm;

    void ask(platform::Sprite& holder, int suggestion);

protected:
    void setUp() override;

private:
    platform::TextField& numText() const { return child<platform::TextField>("content_mc.num_txt"); }
};

} // namespace zolt
