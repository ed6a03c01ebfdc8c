// A player buys and earns in the shop while the game is killed at any moment, or while the disk is full.
// Whatever happens, the next start finds the store readable, every purchase that a frame had finished still
// owned and paid for, and never an item without its price or a price without its item.
#include <csignal>
#include <random>
#include <sstream>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frontend/shop/kavrin_shop.h"
#include "platform/base/per_run.h"
#include "platform/storage/temporary_folder.h"
#include "support/full_disk.h"
#include "support/panel_loading.h"

namespace {

using namespace KVShop;
using Clock = std::chrono::steady_clock;

constexpr int Kills = 40;
// Not a round number, so that a lost price or a lost earning shows in the balance; small, so that a run
// earns for many frames between purchases and the catalogue lasts for every kill.
constexpr int Earning = 113;

struct Item {
    int category, place;
    auto operator<=>(const Item&) const = default;
};

// What the stored settings say that the player has: the coins, and what they bought for coins.
struct Holdings {
    int coins = 0;
    std::set<Item> bought;
    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    out << held.coins << " coins and";
    for (const Item& item : held.bought) out << " " << item.category << "/" << item.place;
    return out;
}

// The items that coins pay for.
std::vector<Item> ForSale(const KavrinShop& shop) {
    std::vector<Item> items;
    for (int category = 0; category < std::ssize(shop.shopItems); ++category) {
        const auto& row = shop.shopItems[category].items;
        for (int place = 0; place < std::ssize(row); ++place) {
            if (!row[place].isBoughtByDefault && row[place].price > 0) items.push_back({category, place});
        }
    }
    return items;
}

// As the player does it: the item's category, the item, and Buy.
void Buy(KavrinShop& shop, Item item) {
    shop.MainToggleClicked(static_cast<ShopItemMainCategory>(item.category), true);
    shop.SubCategoryToggleClicked(item.place, true);
    shop.ShopButtonClicked(ShopButtonType::BUY_COINS);
}

int PriceOf(const KavrinShop& shop, Item item) {
    return shop.shopItems[item.category].items[item.place].price;
}

Holdings StoredHoldings(const std::vector<Item>& forSale) {
    Holdings held{.coins = Settings::GetInt(keys::Coins)};
    for (const Item& item : forSale) {
        if (Settings::GetInt(keys::IsBought(item.category, item.place)) == 1) held.bought.insert(item);
    }
    return held;
}

// The child's side. Before each frame it writes what that frame will leave stored, and after it "saved".
class Shopper {
public:
    Shopper(const std::filesystem::path& folder, int out) : out(out) {
        game.emplace(Options{.dataFolder = folder, .adverts = AdvertProvider::None, .scene = "MainMenu"});
        game->Step(3);
        shop = KavrinShop::Instance.Ptr();
        shop->OpenShop();
        game->Step();
        Tell(fmt::format("ready {}\n", Format(StoredHoldings(ForSale(*shop)))));
    }

    void Play() {
        Holdings held = StoredHoldings(ForSale(*shop));
        for (const Item& item : ForSale(*shop)) {
            if (held.bought.contains(item)) continue;
            const int price = PriceOf(*shop, item);
            while (held.coins < price) {
                held.coins += Earning;
                Frame(held, [&] { shop->AddToCoins(Earning); });
            }
            held.coins -= price;
            held.bought.insert(item);
            Frame(held, [&] { Buy(*shop, item); });
        }
        for (;;) {
            held.coins += Earning;
            Frame(held, [&] { shop->AddToCoins(Earning); });
        }
    }

    static std::string Format(const Holdings& held) {
        std::string text = std::to_string(held.coins);
        for (const Item& item : held.bought) text += fmt::format(" {} {}", item.category, item.place);
        return text;
    }

private:
    void Frame(const Holdings& expected, const std::function<void()>& act) {
        Tell(fmt::format("expect {}\n", Format(expected)));
        act();
        game->Step();
        if (StoredHoldings(ForSale(*shop)) != expected) {
            Tell("wrong\n");
            _exit(1);
        }
        Tell("saved\n");
    }

    void Tell(const std::string& line) const {
        if (write(out, line.data(), line.size()) != std::ssize(line)) _exit(2);
    }

    int out;
    std::optional<Driver> game;
    KavrinShop* shop = nullptr;
};

Holdings Parse(std::istringstream words) {
    Holdings held;
    words >> held.coins;
    for (Item item; words >> item.category >> item.place;) held.bought.insert(item);
    return held;
}

// What the parent heard before the kill.
struct ChildReport {
    std::optional<Holdings> ready;
    std::optional<Holdings> saved;    // the last frame that said so
    std::optional<Holdings> pending;  // a frame that began and did not say so
    bool wrong = false;

    void Take(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        const std::string rest = line.substr(std::min(line.size(), word.size() + 1));
        if (word == "ready") ready = Parse(std::istringstream(rest));
        if (word == "expect") pending = Parse(std::istringstream(rest));
        if (word == "saved") saved = std::exchange(pending, {});
        if (word == "wrong") wrong = true;
    }
};

class KilledWhileBuying : public PanelLoadingTest {
protected:
    // Starts a shopper and kills it `after` its start, or once it is ready and `after` more has passed.
    ChildReport KillShopper(Clock::duration after, bool onceReady) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            Shopper(dataFolder.Path(), pipeEnds[1]).Play();
            _exit(0);
        }
        close(pipeEnds[1]);
        ChildReport heard;
        std::string partial;
        const auto readSome = [&](int waitMs) {
            pollfd ready{pipeEnds[0], POLLIN, 0};
            if (poll(&ready, 1, waitMs) <= 0) return false;
            char buffer[4096];
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) return false;
            partial.append(buffer, got);
            for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1)) {
                heard.Take(partial.substr(0, end));
            }
            return true;
        };
        Clock::time_point killAt = Clock::now() + after;
        if (onceReady) {
            const auto limit = Clock::now() + 60s;
            while (!heard.ready && Clock::now() < limit) readSome(50);
            killAt = Clock::now() + after;
        }
        while (Clock::now() < killAt) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
            readSome(static_cast<int>(std::max<int64_t>(left.count(), 0)));
        }
        kill(child, SIGKILL);
        while (readSome(1000)) {
        }
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the shopper ended by itself, with " << WEXITSTATUS(status);
        return heard;
    }

    // Opens the store as the next start would, and says what it holds.
    Holdings StoredNow(const std::vector<Item>& forSale) {
        settings_store::Open(dataFolder.Path());
        const Holdings held = StoredHoldings(forSale);
        per_run::EndAll();
        return held;
    }
};

TEST_F(KilledWhileBuying, NoKillLosesAFinishedPurchaseOrSplitsOneFromItsPrice) {
    // A first start that is left alone, for the catalogue and the first run's coins.
    Launch({.adverts = AdvertProvider::None, .scene = "MainMenu"});
    game->Step(3);
    const std::vector<Item> forSale = ForSale(*KavrinShop::Instance);
    ASSERT_GT(forSale.size(), 10u);
    game.reset();
    per_run::EndAll();
    Holdings before = StoredNow(forSale);
    const Clock::time_point started = Clock::now();
    KillShopper(0s, true);
    // About how long a start takes here, so that kills land in it as well as after it.
    const auto startTime = Clock::now() - started;
    before = StoredNow(forSale);

    std::mt19937 chance(29);
    int landedInFrames = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const bool onceReady = kill % 4 != 0;
        const auto span = onceReady ? std::chrono::duration_cast<Clock::duration>(40ms) : startTime;
        const auto after = Clock::duration(std::uniform_int_distribution<int64_t>(0, span.count())(chance));
        const ChildReport heard = KillShopper(after, onceReady);
        ASSERT_FALSE(heard.wrong) << "a frame stored something else than its purchase";
        Errors();

        const Holdings found = StoredNow(forSale);
        EXPECT_THAT(Warnings(), testing::IsEmpty()) << "the store opens as it is, after kill " << kill;
        if (heard.ready) {
            EXPECT_EQ(*heard.ready, before) << "a start changes nothing that was bought";
        }
        const Holdings finished = heard.saved.value_or(before);
        if (heard.pending) {
            EXPECT_TRUE(found == finished || found == *heard.pending)
                << "kill " << kill << " found " << found << " between " << finished << " and "
                << *heard.pending;
        } else {
            EXPECT_EQ(found, finished) << "kill " << kill;
        }
        landedInFrames += heard.saved.has_value();
        before = found;
    }
    EXPECT_GT(landedInFrames, Kills / 2) << "most kills come once purchases are being made";
    EXPECT_GT(before.bought.size(), 0u);

    // And the game itself finds them all.
    Launch({.adverts = AdvertProvider::None, .scene = "MainMenu"});
    for (const Item& item : forSale) {
        EXPECT_EQ(KavrinShop::Instance->shopItems[item.category].items[item.place].isBought,
                  before.bought.contains(item));
    }
    EXPECT_EQ(Settings::GetInt(keys::Coins), before.coins);
}

TEST_F(KilledWhileBuying, AFullDiskKeepsWhatWasSavedAndSavesTheRestOnceThereIsRoom) {
    Launch({.adverts = AdvertProvider::None, .scene = "MainMenu"});
    KavrinShop& shop = *KavrinShop::Instance;
    shop.OpenShop();
    const std::vector<Item> forSale = ForSale(shop);
    const Item first = forSale.front(), second = forSale.back();
    shop.AddToCoins(PriceOf(shop, first) + PriceOf(shop, second));
    Buy(shop, first);
    game->Step();
    const Holdings saved = StoredHoldings(forSale);

    std::optional<TemporaryFolder> whileFull;
    {
        const FullDisk full(0);
        Buy(shop, second);
        shop.ShopButtonClicked(ShopButtonType::CONTINUE);
        Wait(3s);
        LoadThroughAPanel(GameScene::GamePlayMain);
        Wait(3s);
        ASSERT_TRUE(FindHero()) << "the city plays on";
    }
    // What a kill at this moment would leave: the retry is not yet due.
    whileFull.emplace();
    std::filesystem::copy(dataFolder.Path(), whileFull->Path());
    // Once each, however long the disk stays full.
    EXPECT_THAT(Warnings(),
                testing::UnorderedElementsAre(testing::HasSubstr("progress cannot be saved"),
                                              testing::HasSubstr("analytics.jsonl cannot be written")));
    Wait(1.5s);
    const Holdings played = StoredHoldings(forSale);
    EXPECT_TRUE(played.bought.contains(second));
    TemporaryFolder withRoom;
    std::filesystem::copy(dataFolder.Path(), withRoom.Path());
    game.reset();

    for (const auto& [folder, expected] : {std::pair(whileFull->Path(), saved), {withRoom.Path(), played}}) {
        per_run::EndAll();
        settings_store::Open(folder);
        EXPECT_EQ(StoredHoldings(forSale), expected)
            << (folder == withRoom.Path() ? "saved once there is room" : "nothing that was saved is lost");
    }
    per_run::EndAll();
}

}  // namespace
