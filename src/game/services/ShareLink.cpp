// ShareLink.cpp: the share sequence.
#include "game/services/ShareLink.h"

namespace game {

// Takes the link by value, so that the coroutine holds its own copy across the waits; the note
// appears only where sharing means the clipboard, and is hidden again after kShareNoteTime.
engine::Task ShareSequence(engine::World& world, std::string link, engine::Node* note) {
    co_await engine::endOfFrame();
    const std::string shareText = link;
    co_await engine::endOfFrame();
    engine::Platform& platform = world.platform();
    platform.shareText(kShareSubject, shareText);
    if (!note || !platform.sharesToClipboard()) co_return;
    note->setActive(true);
    co_await engine::wait(kShareNoteTime);
    note->setActive(false);
}

}  // namespace game
