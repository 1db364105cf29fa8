// Combination buckets: a hand's cards of one class split into its largest combinations.
#pragma once

#include <array>
#include <vector>

#include "rules/Cards.h"

// Bucket 0 holds single cards, bucket 1 groups of one kind (pairs lowest to highest, then
// triples, then quads), bucket k >= 2 tractors of k groups (highest first). Each element is
// one combination as a count vector.
const int COMBO_BUCKETS = 16;

typedef std::array<int, KIND_VECTOR> ComboVector;

struct CComboBuckets {
  std::vector<ComboVector> lists[COMBO_BUCKETS];
};
