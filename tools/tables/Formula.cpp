/*
 * Computes the value of a formula in a single pass over its text, without building a tree. Each
 * level of precedence calls the next tighter one for its operands, from Sum through Product and
 * Power to Operand, which comes back to Sum for whatever stands in brackets. All of them eat from
 * the front of the same remaining text, so the order of their calls is the order of reading.
 * Errors are thrown bare inside and get the formula added at the outermost call.
 */
#include "tables/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace qb::tables {
namespace {

// Goes through text, so that the result is the very double that prints with so few digits.
double RoundToDigits(double number, double digits)
{
    // With 2 digits 1234.5 prints as "1.2e+03" and is read back as 1200. The digits are held
    // between 1 and 17, and a fraction in them is dropped.
    const std::string text = fmt::format("{:.{}g}", number, static_cast<int>(std::clamp(digits, 1.0, 17.0)));
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

struct Function {
    std::string_view name;
    size_t argumentCount;
    double (*apply)(const double* arguments);
};

// The lambdas index their arguments unchecked, so the count beside each name must cover every
// index used; Call gathers exactly that many. "round" takes halves away from zero, and "mod" keeps
// the sign of its first argument: mod(-1, 3) is -1.
constexpr Function functions[] = {
    {"floor", 1, [](const double* a) { return std::floor(a[0]); }},
    {"ceil", 1, [](const double* a) { return std::ceil(a[0]); }},
    {"round", 1, [](const double* a) { return std::round(a[0]); }},
    {"min", 2, [](const double* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const double* a) { return std::max(a[0], a[1]); }},
    {"mod", 2, [](const double* a) { return std::fmod(a[0], a[1]); }},
    {"sig", 2, [](const double* a) { return RoundToDigits(a[0], a[1]); }},
};

// A recursive-descent reader that computes as it goes, with one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view formula, const Variables& variables) : rest(formula), variables(variables) {}

    Json Whole()
    {
        // A formula that is just a name may give a string or an array, which passes through
        // unchanged. Only the final number is tested, so min(1 / 0, 5) is a valid 5.
        Json value = Sum();
        SkipBlanks();
        if (!rest.empty())
            throw std::runtime_error(fmt::format("unexpected \"{}\"", rest));
        if (value.IsNumber() && !std::isfinite(value.AsDouble()))
            throw std::runtime_error("the result is not finite");
        return value;
    }

private:
    Json Sum()
    {
        // The loop makes equal operators group from the left: 10 - 4 - 3 is 3. A value becomes a
        // number only once an operator follows it.
        Json value = Product();
        for (;;) {
            if (Take('+'))
                value = value.AsDouble() + Product().AsDouble();
            else if (Take('-'))
                value = value.AsDouble() - Product().AsDouble();
            else
                return value;
        }
    }

    Json Product()
    {
        Json value = Power();
        for (;;) {
            if (Take('*'))
                value = value.AsDouble() * Power().AsDouble();
            else if (Take('/'))
                value = value.AsDouble() / Power().AsDouble();
            else
                return value;
        }
    }

    Json Power()
    {
        // The sign is taken before the power, so -2 ^ 2 is -4. The exponent is read by Power
        // again, which allows 2 ^ -1 and groups from the right: 2 ^ 3 ^ 2 is 2 ^ 9 = 512.
        if (Take('-'))
            return 0 - Power().AsDouble();
        const Json base = Operand();
        return Take('^') ? std::pow(base.AsDouble(), Power().AsDouble()) : base;
    }

    Json Operand()
    {
        if (Take('(')) {
            Json value = Sum();
            Expect(')');
            return value;
        }
        // Take has already skipped the blanks, even though it found no bracket. A number has to
        // begin with a digit, so ".5" is refused while "0.5" and "1e3" are read.
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            double number = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (error != std::errc())
                throw std::runtime_error("a number is out of range");
            rest.remove_prefix(end - rest.data());
            return number;
        }
        const std::string_view name = Name();
        return Take('(') ? Call(name) : Variable(name);
    }

    double Call(std::string_view name)
    {
        const auto function = std::ranges::find(functions, name, &Function::name);
        if (function == std::end(functions))
            throw std::runtime_error(fmt::format("unknown function \"{}\"", name));
        // The first argument is read without a look at the count, so every function in the table
        // needs at least one. One argument too many meets the closing bracket's check and is an
        // error.
        std::vector<double> arguments{Sum().AsDouble()};
        while (arguments.size() < function->argumentCount) {
            Expect(',');
            arguments.push_back(Sum().AsDouble());
        }
        Expect(')');
        return function->apply(arguments.data());
    }

    const Json& Variable(std::string_view name)
    {
        const auto variable = variables.find(name);
        if (variable == variables.end())
            throw std::runtime_error(fmt::format("unknown name \"{}\"", name));
        const Json* value = &variable->second;
        while (Take('[')) {
            // Positions count from 1, and brackets can follow one another for arrays within
            // arrays. The position is a formula of its own, as in prices[gen + 1].
            const int64_t position = Sum().AsInt();
            Expect(']');
            if (position < 1 || position > std::ssize(value->AsArray()))
                throw std::runtime_error(fmt::format("\"{}\" has no entry {}", name, position));
            value = &value->AsArray()[position - 1];
        }
        return *value;
    }

    std::string_view Name()
    {
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(rest.begin(), end);
        if (name.empty())
            throw std::runtime_error("a number or a name is missing");
        rest.remove_prefix(name.size());
        return name;
    }

    void SkipBlanks()
    {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
    }

    bool Take(char symbol)
    {
        SkipBlanks();
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char symbol)
    {
        if (!Take(symbol))
            throw std::runtime_error(fmt::format("\"{}\" is missing", symbol));
    }

    // What has not been read yet. It is a view, as are the names cut from it, so the formula's
    // text must outlive the evaluator.
    std::string_view rest;
    const Variables& variables;
};

} // namespace

Json EvaluateFormula(std::string_view formula, const Variables& variables)
{
    try {
        return Evaluator(formula, variables).Whole();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} in \"{}\"", error.what(), formula));
    }
}

} // namespace qb::tables
