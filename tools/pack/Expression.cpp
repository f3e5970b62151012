/*
 * Replaces each expression in a text by its value, worked out straight from the characters without
 * building a tree. The methods call one another from the loosest binding to the tightest:
 * comparison, sum, product, operand; parentheses and function arguments lead back to comparison.
 * They share the unread rest of the source, and each takes what it understands from its front.
 * Values are numbers or texts, and a text that spells a number can be used as one.
 */
#include "pack/Expression.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <variant>

#include "pack/Words.hpp"
#include "platform/core/Error.hpp"

namespace tools {

namespace {

using Value = std::variant<double, std::string>;

bool isWordCharacter(char c) {
    // The cast matters because isalnum is undefined for negative characters.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string textOf(const Value& value) {
    const double* number = std::get_if<double>(&value);
    return number ? formatNumber(*number) : std::get<std::string>(value);
}

/// SplitMix64's scrambling of the number's bits, which is the same on every machine.
double randomFor(double seed) {
    // Adding 0.0 turns -0.0 into 0.0, so that two equal seeds do not differ in their bits.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(seed + 0.0) + 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Yields 0 to 0.999999 in steps of a millionth.
    return static_cast<double>((bits ^ (bits >> 31)) % 1'000'000) / 1e6;
}

/// Works out one expression while it reads it, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : mSource(source), mRest(source), mScope(scope) {}

    std::string run() {
        const Value value = comparison();
        // Whatever the grammar could not use is an error: "1 2" stops after the 1 and complains of
        // "2".
        if (!trimmed(mRest).empty()) fail(fmt::format("unexpected \"{}\"", trimmed(mRest)));
        return textOf(value);
    }

private:
    [[noreturn]] void fail(std::string_view message) const {
        throw platform::Error(fmt::format("{} in ${{{}}}", message, mSource));
    }

    // Skips spaces before the token, even when the token is not there.
    bool accept(std::string_view token) {
        mRest = trimmed(mRest);
        if (!mRest.starts_with(token)) return false;
        mRest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(fmt::format("\"{}\" is missing", token));
    }

    double number(const Value& value) const {
        if (const double* known = std::get_if<double>(&value)) return *known;
        if (const auto parsed = parseNumber(textOf(value))) return *parsed;
        fail(fmt::format("\"{}\" is not a number", textOf(value)));
    }

    double divisor(const Value& value) const {
        if (number(value) == 0) fail("division by zero");
        return number(value);
    }

    // Gives 1 or 0 if there is an operator, and otherwise the left value untouched. It takes one
    // operator, so "1 < 2 < 3" fails at the second unless parentheses enclose the first
    // comparison.
    Value comparison() {
        const Value left = sum();
        // Reads the right side when called, which must be after the operator has been accepted.
        // Sides that both spell numbers compare as numbers, so '10' > 9 holds; otherwise they
        // compare as texts.
        const auto order = [&]() -> std::partial_ordering {
            const std::string a = textOf(left);
            const std::string b = textOf(sum());
            if (parseNumber(a) && parseNumber(b)) return number(a) <=> number(b);
            return a <=> b;
        };
        if (accept("==")) return double(order() == 0);
        if (accept("!=")) return double(order() != 0);
        // The longer operators are tried first, since "<" would also match the start of "<=" and
        // leave the "=" behind.
        if (accept("<=")) return double(order() <= 0);
        if (accept(">=")) return double(order() >= 0);
        if (accept("<")) return double(order() < 0);
        if (accept(">")) return double(order() > 0);
        return left;
    }

    // Groups from the left, so 7 - 2 - 1 is 4. A lone value passes through without conversion,
    // which lets texts reach comparison and the result.
    Value sum() {
        for (Value left = product();;) {
            if (accept("+"))
                left = number(left) + number(product());
            else if (accept("-"))
                left = number(left) - number(product());
            else
                return left;
        }
    }

    Value product() {
        for (Value left = operand();;) {
            if (accept("*")) {
                left = number(left) * number(operand());
            } else if (accept("/")) {
                left = number(left) / divisor(operand());
            } else if (accept("%")) {
                const double period = divisor(operand());
                // The result takes the sign of the period: -1 % 4 is -1 - 4 * floor(-0.25), which
                // is 3.
                left = number(left) - period * std::floor(number(left) / period);
            } else {
                return left;
            }
        }
    }

    Value operand() {
        // Binds tighter than multiplication, as it negates a single operand.
        if (accept("-")) return -number(operand());
        if (accept("(")) {
            Value inner = comparison();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // The text keeps its spaces and runs to the next quote; there is no escape for a quote
            // inside.
            std::string text = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return text;
        }
        const std::string word = takeWhile([](char c) { return isWordCharacter(c) || c == '.'; });
        if (word.empty()) fail("a value is missing");
        // A word that cannot be a name must be a number, so "1.5" passes and "2x" fails.
        if (!isIdentifier(word)) return number(word);
        // Tested before the variables, so a name followed by a parenthesis is a function even if a
        // variable shares it.
        if (accept("(")) return call(word);
        const auto variable = mScope.find(word);
        if (variable == mScope.end()) fail(fmt::format("unknown name \"{}\"", word));
        return variable->second;
    }

    std::string takeWhile(bool (*belongs)(char)) {
        std::string taken(mRest.begin(), std::ranges::find_if_not(mRest, belongs));
        mRest.remove_prefix(taken.size());
        return taken;
    }

    double call(std::string_view function) {
        // At least one argument is required, and each may be a whole comparison.
        std::vector<double> arguments{number(comparison())};
        while (accept(",")) arguments.push_back(number(comparison()));
        expect(")");

        if (function == "min") return std::ranges::min(arguments);
        if (function == "max") return std::ranges::max(arguments);
        // Placed after min and max, which take a list; the functions below take one argument.
        if (arguments.size() > 1) fail(fmt::format("too many arguments for {}", function));
        const double x = arguments[0];
        if (function == "floor") return std::floor(x);
        if (function == "abs") return std::abs(x);
        // Angles are in degrees, so sin(90) is 1.
        if (function == "sin") return std::sin(x * std::numbers::pi / 180);
        if (function == "cos") return std::cos(x * std::numbers::pi / 180);
        if (function == "rand") return randomFor(x);
        fail(fmt::format("unknown function \"{}\"", function));
    }

    std::string_view mSource;
    std::string_view mRest;
    const Scope& mScope;
};

} // namespace

std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (std::size_t start; (start = text.find("${")) != std::string_view::npos;) {
        // The first brace closes the expression, so none can appear inside it, even in quotes.
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw platform::Error("\"${\" is not closed");
        result += text.substr(0, start);
        result += Evaluator(text.substr(start + 2, end - start - 2), scope).run();
        // Goes on behind the expression, so a "${" within an inserted value is not evaluated
        // again.
        text.remove_prefix(end + 1);
    }
    return result += text;
}

bool isIdentifier(std::string_view text) {
    // A leading digit is refused, which keeps numbers from being looked up as variables.
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, isWordCharacter);
}

} // namespace tools
