/*
 * Asks for a whole number and reports it on confirming; cancelling just closes the panel.
 */
#include "zolt/levelEditor/controls/DispenserPanelCtrl.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/display/Stage.hpp"

namespace zolt {

using platform::MouseEvent;

void DispenserPanelCtrl::setUp() {
    EditorPanelCtrl::setUp();
    cancelBtn().addEventListener(MouseEvent::CLICK, this, [this] { close(); });
    confirmBtn().addEventListener(MouseEvent::CLICK, this, [this] {
        onConfirm.trigger(platform::toInt32(platform::parseNumber(numText().text())));
        close();
    });
}

void DispenserPanelCtrl::ask(platform::Sprite& holder, int suggestion) {
    // A panel that is already open only gets the new number; one on its way out is opened again.
    if (!parent() || currentLabel() == "toOff") openOn(holder);
    numText().setText(std::to_string(suggestion));
    stage()->setFocus(&numText());
    numText().selectAll();
}

} // namespace zolt
