/*
 * Encrypts and decrypts strings with AES in CBC mode through OpenSSL, converts bytes to and from
 * Base64, and makes MD5 digests. Outgoing text runs through RunAes() and then ToBase64String();
 * incoming text runs through DecodeBase64() and RunAes(), after which DecodeText() resolves a
 * leading byte-order mark. The forms that take one secret keep their intermediate bytes in a
 * buffer per thread, whose content lasts only until the next such call on that thread.
 */
#include "core/foundation/Crypto.h"

#include "core/foundation/Settings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <istream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>

namespace qb::Crypto {
namespace {

constexpr std::size_t blockSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

void RequireContent(std::string_view value, std::string_view name)
{
    if (value.empty())
        throw std::invalid_argument(fmt::format("{} must not be empty", name));
}

// The key's length alone picks the variant. A wrong length throws std::invalid_argument, whereas a
// failure inside OpenSSL becomes std::runtime_error in RunAes().
const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw std::invalid_argument("Key must have 16, 24 or 32 bytes");
    }
}

// Into the room of `output`.
void RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv, std::string& output)
{
    RequireContent(key, "Key");
    if (iv.size() != blockSize)
        throw std::invalid_argument("IV must have 16 bytes");

    // The context is freed on every way out, also when CipherFor() throws below.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // `output` is overwritten before `input` is read, so the two must not share storage. Padding
    // adds 1 to 16 bytes, so one more block is room enough: 32 bytes of plain text become 48.
    output.assign(input.size() + blockSize, '\0');
    int body = 0, tail = 0;
    // The order is fixed: Init sets the key and IV, Update handles the bulk, and Final writes the
    // last block behind `body`. When decrypting, Final also checks the padding, so a wrong key can
    // show up here as an error.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(iv),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
        throw std::runtime_error("The cipher text has a wrong length or wrong padding");
    // For 20 bytes of plain text, encrypting yields a body of 16 and a tail of 16; decrypting
    // those 32 bytes yields 16 and 4.
    output.resize(body + tail);
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    std::string output;
    RunAes(direction, input, key, iv, output);
    return output;
}

// The bytes that the Base64 text `s` stands for, into the room of `bytes`; `digits` is room for the text without its
// white space.
void DecodeBase64(std::string_view s, std::string& digits, std::string& bytes)
{
    digits.assign(s);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The decoder counts padding as zero bytes, so the full size is compared first and the padding
    // is cut off last: TQ== has 4 digits, decodes to 3 bytes and keeps 1, the letter M.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    bytes.assign(digits.size() / 4 * 3, '\0');
    // OpenSSL takes "=" for a digit wherever it stands, and skips some rubbish at the end.
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding ||
        EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        throw std::runtime_error("The text is not valid Base64");
    // The checks above leave at least one whole group of four digits whenever there is padding.
    bytes.erase(bytes.size() - padding);
}

// The room that the server traffic passes through on its way to and from Base64. It keeps the size of the longest
// message, so that one sent again and again costs no trip to the heap for it.
struct Scratch {
    std::string digits;
    std::string bytes;
};

// One Scratch per thread needs no lock. A caller must be done with the content before anything
// else on its thread fills the buffers again.
Scratch& ThreadScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

// Counts the bytes that follow the lead byte, then puts six bits into each. U+20AC has 2 of them:
// the lead byte is E2, then come 82 and AC.
void AppendUtf8(std::string& text, char32_t code)
{
    constexpr unsigned leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(leadMarks[following] | code >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

// Transcodes UTF-16 or UTF-32, by the `width` of a unit in bytes.
std::string ToUtf8(std::string_view bytes, std::size_t width, bool bigEndian)
{
    std::string text;
    char32_t highSurrogate = 0;
    // Bytes at the end that do not fill a whole unit are dropped.
    for (; bytes.size() >= width; bytes.remove_prefix(width)) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < width; ++i)
            unit = unit << 8 | Bytes(bytes)[bigEndian ? i : width - 1 - i];
        // A high surrogate writes nothing itself but is kept for the low one: D83D contributes 3D
        // as the upper ten bits, DE00 contributes 200 as the lower ten, and with 10000 added they
        // make U+1F600. Units above 10FFFF become the replacement character.
        if (unit >= 0xD800 && unit < 0xDC00)
            highSurrogate = unit;
        else if (unit >= 0xDC00 && unit < 0xE000)
            AppendUtf8(text, 0x10000 + ((highSurrogate & 0x3FF) << 10 | (unit & 0x3FF)));
        else
            AppendUtf8(text, unit <= 0x10FFFF ? unit : U'\uFFFD');
    }
    return text;
}

// The length of a mark doubles as the unit width, and a mark that ends in FF means big-endian. FF
// FE 41 00 is thus read with width 2, low byte first, and gives the letter A. Text without a mark
// comes back unchanged.
std::string DecodeText(std::string bytes)
{
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return bytes.substr(3);
    // Each mark is one unit wide. The longer ones come first, because one of them begins like a shorter one.
    for (const std::string_view mark : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv})
        if (bytes.starts_with(mark))
            return ToUtf8(bytes.substr(mark.size()), mark.size(), mark.ends_with('\xFF'));
    return bytes;
}

} // namespace

std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view Key, std::string_view IV)
{
    RequireContent(plainText, "plainText");
    return RunAes(Direction::Encrypt, plainText, Key, IV);
}

std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view Key, std::string_view IV)
{
    RequireContent(cipherText, "cipherText");
    return DecodeText(RunAes(Direction::Decrypt, cipherText, Key, IV));
}

std::string EncryptStringToBytes_Aes_ToBase64(std::string_view plainText, std::string_view secret)
{
    std::string base64;
    EncryptStringToBytes_Aes_ToBase64(plainText, secret, base64);
    return base64;
}

void EncryptStringToBytes_Aes_ToBase64(std::string_view plainText, std::string_view secret, std::string& base64)
{
    RequireContent(plainText, "plainText");
    // The cipher text stays in the scratch until it is encoded, which works because
    // ToBase64String() does not use the scratch itself.
    std::string& cipherText = ThreadScratch().bytes;
    RunAes(Direction::Encrypt, plainText, secret, secret, cipherText);
    ToBase64String(cipherText, base64);
}

std::string DecryptStringFromBytes_Aes_FromBase64(std::string_view base64String, std::string_view secret)
{
    Scratch& scratch = ThreadScratch();
    DecodeBase64(base64String, scratch.digits, scratch.bytes);
    return DecryptStringFromBytes_Aes(scratch.bytes, secret, secret);
}

void DecryptStringFromBytes_Aes_FromBase64(std::string_view base64String, std::string_view secret,
                                           std::string& plainText)
{
    Scratch& scratch = ThreadScratch();
    DecodeBase64(base64String, scratch.digits, scratch.bytes);
    // Empty text, or text of nothing but white space, decodes to no bytes without an error, so it
    // is caught here as std::invalid_argument.
    RequireContent(scratch.bytes, "cipherText");
    // Once the IV has passed its length check, a failure leaves `plainText` without its former
    // content.
    RunAes(Direction::Decrypt, scratch.bytes, secret, secret, plainText);
    // Plain UTF-8 without a mark, as the server sends it, stays where it is.
    if (plainText.starts_with("\xEF\xBB\xBF") || plainText.starts_with("\xFF\xFE") ||
        plainText.starts_with("\xFE\xFF") || plainText.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        plainText = DecodeText(std::move(plainText));
}

std::string EncryptStringToBytes_Aes_ToBase64(std::string_view plainText)
{
    return EncryptStringToBytes_Aes_ToBase64(plainText, Settings::Get().aesSecret);
}

std::string DecryptStringFromBytes_Aes_FromBase64(std::string_view base64String)
{
    return DecryptStringFromBytes_Aes_FromBase64(base64String, Settings::Get().aesSecret);
}

std::string ToBase64String(std::string_view inArray)
{
    std::string text;
    ToBase64String(inArray, text);
    return text;
}

void ToBase64String(std::string_view inArray, std::string& text)
{
    // Four digits for each started group of three bytes, plus the zero byte that OpenSSL writes at
    // the end and the resize cuts off: 4 bytes of input need room for 9 and leave 8.
    text.assign((inArray.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(inArray), static_cast<int>(inArray.size())));
}

std::string FromBase64String(std::string_view s)
{
    std::string digits, bytes;
    DecodeBase64(s, digits, bytes);
    return bytes;
}

std::string GetMd5Hash(std::string_view input)
{
    std::string text;
    GetMd5Hash(input, text);
    return text;
}

void GetMd5Hash(std::string_view input, std::string& text)
{
    // The buffer fits the longest digest OpenSSL offers; MD5 fills 16 bytes of it, which become 32
    // hexadecimal digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    text.clear();
    fmt::format_to(std::back_inserter(text), "{:02x}", fmt::join(std::span(digest, size), ""));
}

std::string GetMD5(std::string_view bytes)
{
    return bytes.empty() ? "" : GetMd5Hash(bytes);
}

std::string GetMD5(std::istream& stream)
{
    // Reads from the stream's current position to its end. Unlike the form for bytes, an empty
    // stream gives the digest of empty input, not the empty text.
    return GetMd5Hash(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string GetFileMD5(const std::filesystem::path& filePath)
{
    try {
        return filePath.empty() ? "" : GetMd5Hash(Files::Read(filePath));
    } catch (const std::exception& cause) {
        throw std::runtime_error(fmt::format("GetFileMD5() failed, error:{}", cause.what()));
    }
}

bool CheckLocalFileMD5(const std::filesystem::path& path, std::string_view targetMD5)
{
    // Only the target is lowered, since the digest is in lower case already. An empty path gives
    // false even against an empty target, and a file that cannot be read throws instead of giving
    // false.
    const std::string digest = GetFileMD5(path);
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return !digest.empty() && std::ranges::equal(digest, targetMD5, {}, {}, lower);
}

} // namespace qb::Crypto
