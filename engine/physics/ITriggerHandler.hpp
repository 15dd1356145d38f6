#pragma once
// Implemented by components that want to hear about trigger contacts of the colliders on their own
// object. A contact counts when at least one of the two colliders is a trigger; both objects hear of
// it, each with the other collider. Notices arrive after the physics step that found the contact
// (never inside it) and only while both colliders are enabled, so a handler may disable, deactivate
// or destroy either object.
namespace fg {

class Collider2D;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    /// The two colliders started to overlap (also when one was created already overlapping).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// The two colliders stopped overlapping. Disabling or destroying a collider sends no notice.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace fg
