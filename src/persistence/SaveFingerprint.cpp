#include "persistence/SaveFingerprint.h"

#include <string>
#include <type_traits>
#include <variant>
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
    void value(const SqlValue& v) {
        const unsigned char kind = static_cast<unsigned char>(v.index());
        bytes(&kind, 1);
        std::visit(
            [this](const auto& x) {
                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) {
                    const std::size_t size = x.size();
                    bytes(&size, sizeof size);
                    bytes(x.data(), x.size());
                } else {
                    bytes(&x, sizeof x);
                }
            },
            v);
    }
    template <class Table>
    void table(const std::vector<typename Table::Row>& rows) {
        const std::size_t count = rows.size();
        bytes(&count, sizeof count);
        for (const auto& row : rows) {
            for (const SqlValue& v : rowValues<Table>(row)) {
                value(v);
            }
        }
    }
    std::uint64_t result() const { return value_; }

private:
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
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags>) {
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
