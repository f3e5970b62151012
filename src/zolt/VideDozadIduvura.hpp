#pragma once

#include "brax/audio/SoundThread.hpp"
#include "platform/audio/SoundTransform.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// The game's sound channels: its four long-running voices, the volumes of its effects, and muting.
class VideDozadIduvura {
    using SoundTransform = platform::SoundTransform;

public:
    static constexpr const char* TITLE_MUSIC = "audio/main_title_2";
    static constexpr const char* LEVEL_DRONE = "audio/game_drone";

    /// The title music.
    brax::SoundThread& zirez_st() const { return *mTitleVoice; }
    /// Speech.
    brax::SoundThread& vo_st() const { return *mSpeechVoice; }
    brax::SoundThread& flamMinigameCtrl_electric_st() const { return *mElectricVoice; }
    /// The level drone.
    brax::SoundThread& gameplayScreen_st() const { return *mDroneVoice; }

    SoundTransform hudCtrl_st() const { return effectAt(0.18); }
    SoundTransform hudCtrl_decoupleST() const { return effectAt(0.15); }
    SoundTransform burnie_explosionST() const { return effectAt(0.3); }
    SoundTransform hudCtrl_clickST() const { return effectAt(4); }
    SoundTransform phase_clickST() const { return effectAt(4); }
    SoundTransform gamePlay_clickST() const { return effectAt(4); }
    SoundTransform launch_clickST() const { return effectAt(4); }
    SoundTransform playerMovement_ST() const { return effectAt(0.2); }
    SoundTransform stateGraphChange_ST() const { return effectAt(0.05); }

    /// Loops the level drone, unless it plays already.
    void keepDronePlaying() const;

    bool muted() const { return mMuted; }
    /// Gives the new state. Unmuting brings every voice to full volume, also one that a screen had lowered.
    bool toggleMute();
    void focusOutMute();
    /// Unmutes, unless the player had muted the game before the focus went.
    void focusInMute();

private:
    SoundTransform effectAt(double volume) const { return SoundTransform(mMuted ? 0 : volume); }
    void setMuted(bool muted);

    Ref<brax::SoundThread> mTitleVoice = make<brax::SoundThread>();
    Ref<brax::SoundThread> mSpeechVoice = make<brax::SoundThread>();
    Ref<brax::SoundThread> mElectricVoice = make<brax::SoundThread>();
    Ref<brax::SoundThread> mDroneVoice = make<brax::SoundThread>();
    bool mMuted = false;
    bool mMutedByFocus = false;
};

} // namespace zolt
