#pragma once

#include "brax/struct/List.hpp"
#include "brax/ui/controls/Button.hpp"
#include "zolt/ui/screens/ArtScreen.hpp"

namespace zolt {

/// A button for each level: the completed ones and the first of the others can be opened, the rest are
/// locked.
class LevelSelectScreen : public ArtScreen {
public:
    static constexpr int BUTTON_COUNT = 23;

    LevelSelectScreen() : ArtScreen("ui/screens/LevelSelectScreen(LevelSelectGUI)") {}

    /// The level buttons, in the order of their numbers.
    brax::List<Ref<brax::Button>> levelHolders;

    const brax::List<std::string>& levelSequence() const;
    const brax::List<bool>& completedLevels() const;

    void loadContent() override;

private:
    void showLevels();
    void onLevelClick(int index);
    void startClosing();
    void onClosed();

    /// None while the way leads back to the title.
    std::optional<std::string> mChosenLevel;
    bool mIsClosing = false;
};

} // namespace zolt
