#pragma once

#include "brax/ui/controls/ToggleButton.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// A tab that draws down a panel, which invites the player to a survey on the web.
class SurveyCtrl : public Object {
public:
    /// Adds its art to the container.
    SurveyCtrl(platform::Sprite& container, std::string link);

    /// Raised as the movement starts.
    brax::Action<> onExpanded;
    brax::Action<> onCollapsed;

    platform::MovieClip& display() const { return *mDisplay; }
    platform::MovieClip& fader() const { return mDisplay->clip("fader_mc"); }
    brax::ToggleButton& headerBtog() const { return mDisplay->child<brax::ToggleButton>("headerBtog_mc"); }
    brax::Button& surveyBtn() const { return mDisplay->child<brax::Button>("surveyBtn_mc"); }

    void show() { mDisplay->setVisible(true); }
    void hide() { mDisplay->setVisible(false); }
    void dispose();

protected:
    void setUp() override;

private:
    void toggle();

    std::string mLink;
    Ref<platform::MovieClip> mDisplay;
};

} // namespace zolt
