/*
 * Builds the shopping-cart addresses for a slate file or a tip list and prints one per line.
 * handOverToCart first checks the arguments and seeds the generator. It then reads and checks the
 * cart settings, and checks the tip file against the window's Euro maximum, so every FileProblem
 * comes before any output. The plan splits the tips into carts. Each cart gets a ticket number,
 * either the given one or one drawn with the sibling draw file, and the plan's ticket timing
 * decides when a new number is drawn.
 */
#include "cli/cart_command.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/base/dates.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"
#include "cli/arguments.h"
#include "core/calc/option_catalogue.h"
#include "cli/calc_command.h"
#include "core/draws/euro_range.h"
#include "core/handover/cart.h"
#include "core/handover/ticket_number.h"
#include "core/settings/message_table.h"
#include "cli/program_folder.h"
#include "cli/eval_command.h"

namespace tombolix::cli {

namespace {

std::string ticketArgument(const std::string& text) {
    // Only exactly seven ASCII digits pass; the text comes back unchanged, leading zeros included.
    if (text.size() != 7 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        badArgument("option --ticket needs seven digits, not \"" + text + "\"");
    return text;
}

}  // namespace

int handOverToCart(const CartRequest& request, std::ostream& out, std::ostream& err) {
    // Both files or neither are refused alike: exactly one of --slate and --list must be given.
    if (request.slate.has_value() == request.list.has_value()) badArgument("cart needs either --slate FILE or --list FILE");
    const std::optional<std::string> ticket =
        request.ticket ? std::optional(ticketArgument(*request.ticket)) : std::nullopt;
    TicketCheck level = TicketCheck::LastFive;  // the dialog's first level
    if (request.level) {
        const int value = wholeNumber("--level", *request.level);
        // The range is checked against kTicketCheckLevels before the cast, so the enum never
        // receives a value outside its levels.
        if (value < 0 || value >= kTicketCheckLevels) badArgument("option --level needs 0 to 4, not \"" + *request.level + "\"");
        level = static_cast<TicketCheck>(value);
    }
    Zufall random;
    if (request.seed)
        random.setSeed(static_cast<std::uint32_t>(wholeNumber("--seed", *request.seed)));
    else
        random.seedFromClock();

    Program program(request.folder, request.settings);
    const FileSettingsStore& store = programSettings(program, err);
    const CartSettings settings = loadCartSettings(store);
    if (const auto problem = cartSettingsProblem(settings)) throw FileProblem(*problem);
    // The highest Euro number the window offers: the tip file is loaded with it, and the tips are checked by it.
    const int euroMax = program.eurozahlMax(today());
    CartPlan plan;
    if (request.slate) {
        const SlateTexts slate = readSlate("--slate", *request.slate, euroMax);
        if (const auto problem = slateCartProblem(slate, euroMax)) throw FileProblem("--slate: " + *problem);
        plan = slateCartPlan(slate);
    } else {
        const std::vector<std::string> entries = readTipList("--list", *request.list);
        if (const auto problem = listCartProblem(entries, euroMax)) throw FileProblem("--list: " + *problem);
        plan = listCartPlan(entries);
    }
    const AdditionalGames games = withGameRule(request.games);
    // The tips the carts carry, and the additional games once per cart, as the window counts them.
    const CartCount count = cartCount(plan);
    // The cost goes to err so that out carries nothing but addresses.
    err << message(Msg::CartCost, {cartCostText(count.tips, games, currentMessages(), count.carts)}) << "\n";

    const std::vector<Ziehung> sibling = readSiblingDraws(siblingDrawPath(settings, request.folder));
    auto draw = [&] { return ticketText(drawTicketNumber(sibling, level, random)); };
    // A given --ticket serves the first cart; without one, a number is drawn right here.
    std::string taken = ticket ? *ticket : draw();
    int code = 0;
    for (std::size_t i = 0; i < plan.carts.size(); ++i) {
        // With BeforeNextCart every cart after the first gets a fresh number. With AfterEachCart
        // the number is replaced after each cart, the last one included. With neither timing, all
        // carts share one number.
        if (i > 0 && plan.ticketTiming == CartTicketTiming::BeforeNextCart) taken = draw();
        const std::string address = cartAddress(settings, {.ticket = taken, .games = games, .tips = plan.carts[i]});
        // A too-long address is reported and skipped, but the loop goes on: the other carts are
        // still printed and the exit code becomes 1.
        if (address.size() > kMaxCartAddressLength) {
            err << "tombolix-cli: "
                << message(Msg::CartAddressTooLong, {std::to_string(i + 1), std::to_string(address.size()),
                                                     std::to_string(kMaxCartAddressLength)})
                << "\n";
            code = 1;
        } else {
            out << address << "\n";
        }
        if (plan.ticketTiming == CartTicketTiming::AfterEachCart) taken = draw();
    }
    return code;
}

}  // namespace tombolix::cli
