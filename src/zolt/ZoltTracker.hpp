#pragma once

#include "brax/actions/Action.hpp"
#include "zolt/Base.hpp"

namespace ws {
class QTRVTrackingConnector;
}

namespace zolt {

/// Reports the learning events of play to the platform, each as a task name that ends in the level's number.
class ZoltTracker {
public:
    void init(Weak<ws::QTRVTrackingConnector> connector) { mConnector = std::move(connector); }

    void completeLevel() const { report("TQ_COMPLETED_LEVEL"); }
    void transitionedSolidToGas() const { report("TQ_TRANSITIONED_SOLID_TO_GAS"); }
    void transitionedSolidToLiquid() const { report("TQ_TRANSITIONED_SOLID_TO_LIQUID"); }
    void neutralizedAcidAndBase() const { report("TQ_NEUTRALIZED_ACIDS_AND_BASES"); }
    void createdFlammableMolecule() const { report("TQ_CREATED_FLAMMABLE_MOLECULES"); }
    void ignitedASolid() const { report("TQ_IGNITED_SOLID"); }
    void ignitedAGas() const { report("TQ_IGNITED_GAS"); }

    /// Raised with every task name, whether or not a connector takes it.
    brax::Action<std::string> onTask;

private:
    void report(std::string event) const;

    Weak<ws::QTRVTrackingConnector> mConnector;
};

} // namespace zolt
