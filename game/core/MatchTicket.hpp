#pragma once
// The one way to drop work that comes back after the match moved on (the player went home, the
// level was cleared): take a ticket when the wait starts and act on what arrives only while the
// ticket is current. GameController::Clear ends the current match. A ticket is a number, so a
// callback that holds one stays small.
#include <cstdint>

namespace fg {

class MatchTicket {
public:
    /// The current match's ticket (without a match controller, the ticket of no match, which
    /// stays current until a controller exists).
    static MatchTicket Now();
    /// Whether the match the ticket was taken in is still the current one.
    bool IsCurrent() const;

private:
    friend class GameController;
    explicit MatchTicket(uint32_t m) : match(m) {}
    uint32_t match;
};

}  // namespace fg
