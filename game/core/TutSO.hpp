#pragma once
// A first-launch tutorial: a data asset whose Check starts it once per installation (its
// preference is set when it starts, never reset) and whose NextStep runs the step numbers that
// reach it through the match controller's tutorial slot: 0 from Check, 1 from a coin purchase
// (before payment), 2 from a move or merge drop, 10 from Play.
#include <memory>
#include <string>

namespace fg {

class TutSO : public std::enable_shared_from_this<TutSO> {
public:
    virtual ~TutSO() = default;
    /// A designer's label; nothing reads it.
    std::string tutName;

    /// Runs step `i`; numbers without a step do nothing.
    virtual void NextStep(int i) { (void)i; }
    /// Starts the tutorial when its preference is still 0: sets it to 1, puts NextStep into the
    /// tutorial slot, runs step 0 and returns true. Otherwise false.
    virtual bool Check() { return false; }
    /// Whether a purchase paid by a rewarded ad raises step 1 as a coin purchase does. Only the
    /// buy tutorial waits for a purchase with its other buttons gone, so only it needs one.
    virtual bool StepsOnRewardedPurchase() const { return false; }

protected:
    /// The shared start (the asset must be held by a shared_ptr): false when `prefKey` is set already;
    /// otherwise sets it, takes the tutorial slot and runs step 0.
    bool Start(const char* prefKey);
};

}  // namespace fg
