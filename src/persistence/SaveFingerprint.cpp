#include "persistence/SaveFingerprint.h"

#include <string>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "context/Game.h"
#include "persistence/SaveTables.h"
#include "persistence/WorldRows.h"

namespace kv {

namespace {

// FNV-1a, 64 bits.
class Hash {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ p[i]) * 1099511628211ull;
        }
    }
    // Each field as the save writes it: its kind (the SqlValue alternative) and
    // its bytes; read straight from the row, nothing copied.
    void field(int x) { kindAndBytes(0, &x, sizeof x); }
    void field(std::int64_t x) { kindAndBytes(1, &x, sizeof x); }
    void field(float x) {
        const double wide = static_cast<double>(x);
        kindAndBytes(2, &wide, sizeof wide);
    }
    void field(const std::string& x) {
        const std::size_t size = x.size();
        kindAndBytes(3, &size, sizeof size);
        bytes(x.data(), x.size());
    }
    template <class Table>
    void table(const std::vector<typename Table::Row>& rows) {
        const std::size_t count = rows.size();
        bytes(&count, sizeof count);
        for (const auto& row : rows) {
            Table::columns(row, [this](std::string_view, const auto& x) { field(x); });
        }
    }
    std::uint64_t result() const { return value_; }

private:
    void kindAndBytes(unsigned char kind, const void* data, std::size_t size) {
        bytes(&kind, 1);
        bytes(data, size);
    }
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t saveFingerprint(const Player& player, const Universe& universe) {
    return saveFingerprint(gatherSaveRows(player, universe));
}

std::uint64_t saveFingerprint(const SaveRowSet& rows) {
    Hash hash;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        // What the station list offered is kept, but looking at a list is no
        // change worth asking to save.
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags> &&
                      !std::is_same_v<Table, save_tables::Offered_Stations>) {
            hash.table<Table>(rows.of<Table>());
        }
    });
    return hash.result();
}

void markWorldSaved(Game& game) { game.shell.savedFingerprint = saveFingerprint(game.player, game.universe); }

bool worldChangedSinceSave(Game& game) {
    return saveFingerprint(game.player, game.universe) != game.shell.savedFingerprint;
}

}  // namespace kv
