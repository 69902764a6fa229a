#pragma once

// Stands in for the stage's wave sequence in generated data until the wave builder exists: a
// generated stage carries it empty, so it has no waves yet.
struct PendingMonsterSequence {
    bool operator==(const PendingMonsterSequence&) const = default;
};
