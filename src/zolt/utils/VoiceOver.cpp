/*
 * Plays and stops lines on one shared `vo_st()`, taking ids relative to `audio/vo/`.
 */
#include "zolt/utils/VoiceOver.hpp"

#include "zolt/Zirez.hpp"

namespace zolt {

void VoiceOver::play(const std::string& id) {
    Zirez::instance()->videDozadIduvura().vo_st().play("audio/vo/" + id);
}

void VoiceOver::stop() {
    Zirez::instance()->videDozadIduvura().vo_st().stop();
}

} // namespace zolt
