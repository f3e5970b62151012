#pragma once

#include "driver/GameDriver.hpp"

namespace tools {

/// What shows on the stage at one moment. It is out of date once the game has run.
class Sight {
public:
    explicit Sight(const GameDriver& driver);

    /// Every visible object that can take input, from the back to the front.
    const std::vector<platform::InteractiveObject*>& objects() const { return mObjects; }

    /// The frontmost `T`, or null.
    template <class T>
    T* find() const {
        for (auto object = mObjects.rbegin(); object != mObjects.rend(); ++object)
            if (auto* found = dynamic_cast<T*>(*object)) return found;
        return nullptr;
    }

    bool showsConsole() const;

    /// The name of the object's art; empty when it has none.
    static std::string_view symbolOf(const platform::DisplayObject& object);
    /// Whether a press on it would mean something to the game, if nothing covered it.
    static bool answersPresses(const platform::InteractiveObject& object);

private:
    void collect(const platform::Sprite& sprite);

    std::vector<platform::InteractiveObject*> mObjects;
};

} // namespace tools
