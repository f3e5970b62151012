#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// The pH scale of the liquid question: a pointer that snaps to acid, neutral or base. It exists only as a
/// part of the question's art.
class PHSliderCtrl : public brax::GuiControl {
public:
    static constexpr int ACID_PH = 0;
    static constexpr int NEUTRAL_PH = 7;
    static constexpr int BASE_PH = 14;

    /// The pH last chosen, which a melting cube gets. It outlives the dialog.
    static inline int SELECTED_PH = NEUTRAL_PH;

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
