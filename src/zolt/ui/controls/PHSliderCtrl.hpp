#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"
#include "zolt/utils/PHUtils.hpp"

namespace zolt {

/// The pH scale of the liquid question: a pointer that snaps to acid, neutral or base. It exists only as a
/// part of the question's art.
class PHSliderCtrl : public brax::GuiControl {
public:
    /// The pH last chosen, which a melting cube gets. It outlives the dialog.
    static inline int SELECTED_PH = PHUtils::NEUTRAL;

protected:
    void setUp() override;

private:
    platform::MovieClip& pointer() const { return clip("pointer_mc"); }
    double trackWidth() const { return clip("hit_mc").width(); }
    /// The pH of the band in which the pointer stands.
    int pointedPH() const;
    void snapPointerTo(int ph);
    void showChoice(int ph);

    void onPointerDown();
    void onDrag();
    void onRelease();
};

} // namespace zolt
