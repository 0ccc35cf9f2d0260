// Art.h: every picture of the game, generated once at start-up: block images per colour class and image
// set, the two area shades, the bomb, panels, buttons, icons, tip illustrations, particles. Where the
// start-up has no thread to paint them on (a browser), they are handed out at once and painted when a
// screen first shows them or in slices between frames.
//
// Names:
//   "block-S-K"   block picture of image set S (0..2) for colour class K (0..3)
//   "block-S-K-pattern"   the same with the class's colour-blind mark on its face (ring, dots, bars, diamond)
//   "cell-1", "cell-2"   the two area shades of empty cells, in greys the board's theme colour tints
//   "bomb"        the bomb block (its counter is a text drawn over it)
//   "icon-clock"  the countdown's stopwatch, white, tinted like the icons
//   "panel"       white rounded panel, nine-sliced, tinted by the image colour
//   "button"      white rounded button, nine-sliced, tinted
//   "pill"        fully rounded bar (the experience bar's track and its number plate), nine-sliced
//   "bar-fill"    the experience bar's fill: a shaded, glossy "pill"
//   "circle"      white disc
//   "ring"        white circle outline
//   "particle"    soft white square for bursts
//   "glow"        soft radial white glow
//   "line-glow"   a lit cell of a line a held shape would complete: halo, see-through face, bright rim,
//                 kLineGlowGrow times the cell it lies over
//   "icon-NAME"   white icons on transparent, tinted by the image colour, for NAME in: pause home tip
//                 play replay close crown coin trophy star settings shop video palette undo exchange next
//                 hand rank quit tutorial share modes lock help chart
//   "switch-NAME-on", "switch-NAME-off"   the whole face of the sound, music, vibration and colour-blind
//                 switches, for NAME in: sound music vibes colourblind; drawn in colour, not tinted
//   "switch-night-on", "switch-night-off"   the theme switch's face: a moon (dark theme) and a sun (light)
//   "tip-N"       tip illustrations (480 x 360, as the tip screen shows them), N in 0..2: a row and a 3 x 3
//                 area of one colour completed by the block in hand, a one-coloured column clearing with
//                 every block of its colour. In layers, as the board, on a "panel" in the board's frame
//                 colour: "tip-N-cells" (the empty cells, as "cell-1" and "cell-2"), then
//                 "tip-N" (the blocks and their lights, on transparent) or "tip-N-pattern" (marked blocks)
//   "tutorial-mixed", "tutorial-colour"   the tutorial's explanation pictures: the board's middle row of
//                 two colours, then of one colour, completed by the block dropped in its hole; the blocks
//                 as above ("-pattern" with the marks), over "tutorial-cells" on the frame colour
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Picture.h"
#include "layout/ArtCanvas.h"

namespace layout {

// How much larger than its cell "line-glow" is drawn: its halo reaches into the gaps between cells.
inline constexpr float kLineGlowGrow = 1.25f;

// "block-S-K" or, patterned, "block-S-K-pattern".
std::string BlockPictureName(int set, int colourClass, bool patterned);

class Art {
public:
    // Pictures are immutable once painted, so one set serves every world of the process. Made on first
    // use, by whichever thread comes first; a thread asking meanwhile waits for it.
    static const Art& shared();
    // Said before the first shared(): the shared set is made with its painting deferred.
    static void deferPainting();

    // Deferred, the set is made at once with every picture unpainted (no pixels, so it draws nothing
    // yet), each painted in place (its address never changes) by paint() or paintNext() on the thread
    // that made the set.
    explicit Art(bool deferPainting);
    // Paints that picture now if it is one of the set still unpainted.
    void paint(const engine::Picture& picture) const { unpainted_.paint(picture); }
    // Paints the picture whose turn it is; false once none is left unpainted.
    bool paintNext() const { return unpainted_.paintNext(); }
    bool painted() const { return unpainted_.empty(); }
    // The picture of that name; an unknown name is a programming error and aborts with its name.
    const engine::Picture& get(std::string_view name) const;
    const engine::Picture* find(std::string_view name) const;
    std::size_t count() const { return pictures_.size(); }

private:
    std::map<std::string, std::unique_ptr<engine::Picture>, std::less<>> pictures_;
    mutable art::Recording unpainted_;
};

}  // namespace layout
