#pragma once
// The save object `data`: save keys to values. Reading a key that was never set gives
// undefined and adds nothing; only set() adds a key, so a read can never make the flush
// delete a row. Removing a key from the object leaves its row in the table.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "system/SaveValue.h"

class SaveData {
  public:
    using Map = std::map<std::string, SaveValue, std::less<>>;

    // The value, or undefined when the key is absent.
    const SaveValue& get(std::string_view key) const;
    // For changes in place (an element of a vector); null when the key is absent.
    SaveValue* find(std::string_view key);
    const SaveValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return map_.find(key) != map_.end(); }

    void set(std::string_view key, SaveValue value);
    // Removes the key from the object only: its row stays and comes back at the next start.
    void erase(std::string_view key);
    void clear() { map_.clear(); }

    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    Map::iterator begin() { return map_.begin(); }
    Map::iterator end() { return map_.end(); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }

    bool operator==(const SaveData&) const = default;

  private:
    Map map_;
};
