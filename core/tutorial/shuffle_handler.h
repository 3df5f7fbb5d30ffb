#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace Zentaly {

// An insertion-ordered dictionary: games enumerate their pairs in the order they were
// added, so a hash map would change what the child sees.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  void Add(K key, V value) {
    for (auto& e : entries_)
      if (e.first == key) {
        e.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::move(key), std::move(value));
  }
  const V* Find(const K& key) const {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const Entry& operator[](size_t i) const { return entries_[i]; }
  bool operator==(const OrderedMap& o) const {
    if (size() != o.size()) return false;
    for (auto& e : entries_) {
      const V* v = o.Find(e.first);
      if (!v || !(*v == e.second)) return false;
    }
    return true;
  }

 private:
  std::vector<Entry> entries_;
};

class ShuffleHandler {
 public:
  // Fisher-Yates from the end with the engine's generator: n items draw n - 1 numbers.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = engine::Random::Range(0, n) % n;
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

  // A copy in random order, from a generator of its own seeded by the millisecond tick.
  template <class K, class V>
  static OrderedMap<K, V> Shuffle(const OrderedMap<K, V>& source) {
    std::minstd_rand rng(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::steady_clock::now().time_since_epoch())
                                                   .count()));
    std::vector<std::pair<uint32_t, size_t>> keys;
    for (size_t i = 0; i < source.size(); ++i)
      keys.emplace_back(static_cast<uint32_t>(rng() & 0x7fffffff), i);
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    OrderedMap<K, V> out;
    for (auto& k : keys) out.Add(source[k.second].first, source[k.second].second);
    return out;
  }
};

}  // namespace Zentaly
