// kv_balance: plays many whole campaigns of the steady pilot and prints the
// balance table. Options: --campaigns N, --trips N, --seed N, --threads N,
// --folder PATH (default: a fresh folder in /dev/shm, else the temporary folder).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <sqlite3.h>
#include <unistd.h>

#include "BalanceTable.h"
#include "Campaign.h"

int main(int argc, char** argv) {
    kv::balance::BalanceRun run;
    run.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Campaigns save often: a folder in memory, where the system has one, spares the disk.
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(memory, error) ? memory
                                                                                  : std::filesystem::temp_directory_path();
    run.folder = base / ("kv-balance-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--campaigns") run.campaigns = std::atoi(value.c_str());
        else if (option == "--trips") run.trips = std::atoi(value.c_str());
        else if (option == "--seed") run.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (option == "--threads") run.threads = std::atoi(value.c_str());
        else if (option == "--folder") run.folder = value;
        else if (option == "--ship") run.ships = {std::atoi(value.c_str())};
        else {
            std::cerr << "unknown option " << option << '\n';
            return 2;
        }
    }
    // The campaigns run side by side: SQLite's count of its memory in use would be
    // one lock that every thread waits on for each allocation.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const auto start = std::chrono::steady_clock::now();
    const auto results = kv::balance::runCampaigns(run);
    kv::balance::printTable(std::cout, run, results);
    kv::balance::printThirds(std::cout, run, results);
    std::vector<kv::balance::Target> targets = kv::balance::thirdTargets(run, results);

    // The trader: a fifth of the steady pilot's campaigns, all starting ships.
    kv::balance::BalanceRun traderRun = run;
    traderRun.trader = true;
    traderRun.campaigns = std::max(1, run.campaigns / 5);
    traderRun.folder = run.folder / "trader";
    const auto traders = kv::balance::runCampaigns(traderRun);
    kv::balance::printTrader(std::cout, results, traders);
    targets.push_back(kv::balance::traderTarget(results, traders));

    // The undefended conquest, over the first 30 trips of new pilots.
    kv::balance::BalanceRun conquestRun = run;
    conquestRun.undefendedFirst = true;
    conquestRun.campaigns = std::max(1, run.campaigns / 10);
    conquestRun.trips = std::min(run.trips, 30);
    conquestRun.folder = run.folder / "undefended";

    const std::filesystem::path exploitFolder = run.folder / "exploits";
    kv::balance::prepareFolder(exploitFolder);
    std::vector<kv::balance::ExploitRow> exploits = kv::balance::playExploits(exploitFolder, run.seed);
    exploits.push_back(kv::balance::undefendedRow(kv::balance::runCampaigns(conquestRun)));
    kv::balance::printExploits(std::cout, exploits);
    const std::vector<kv::balance::Target> more =
        kv::balance::exploitTargets(exploits, kv::balance::medianIncomePerTrip(results),
                                     kv::balance::medianExperiencePerTrip(results));
    targets.insert(targets.end(), more.begin(), more.end());
    kv::balance::printTargets(std::cout, targets);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "\n(" << seconds << " s)\n";
    std::filesystem::remove_all(run.folder);
    return 0;
}
