/*
 * Answers the game's HTTP requests by matching the path to a handler, checking the parameters and
 * shaping the outcome as form text, plain text or a page. handle() takes mutex_, passes control
 * paths to control(), lets a fault rule replace or delay the answer, then runs the handler found
 * in routes_. Handlers read through a ParamReader and test ok() before acting on a value. Transfer
 * handlers run without mutex_ and leave locking to transfer_; the others run with it held. A save
 * moves by getSavekey and saveJson, then saveGet, saveCheck and saveComp on the receiver, with
 * saveCan to withdraw it.
 */
#include "server/ServerCore.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/Base64.h"
#include "server/Pages.h"
#include "server/Validate.h"

namespace velmora::server {
namespace {

using Check = std::function<bool(std::string_view)>;

// Reads a request's parameters against their formats. Any parameter missing,
// malformed or given twice makes the whole request invalid; parameters the
// endpoint does not know are ignored.
class ParamReader {
  public:
    // An unparsable form leaves params_ empty and ok_ false, so the handler can go on reading and
    // find the failure in its one ok() test.
    explicit ParamReader(std::optional<Form> form) {
        if (!form) {
            ok_ = false;
            return;
        }
        params_ = Params(std::move(*form));
        if (params_.hasDuplicates()) ok_ = false;
    }

    // Gives an empty string when the parameter is missing or malformed, which looks the same as a
    // value that is legitimately empty; only ok() tells the two apart.
    std::string required(std::string_view name, const Check& check) {
        return std::string(requiredView(name, check));
    }

    // The value in place, for values too large to copy (a save); it lives as long as the reader.
    std::string_view requiredView(std::string_view name, const Check& check) {
        const std::string* value = params_.find(name);
        if (!value || !check(*value)) {
            ok_ = false;
            return {};
        }
        return *value;
    }

    // Absence is fine, but a value that is present and malformed still fails the request:
    // app_launch without rnd is accepted, with rnd=1000 it is answered result=NG0. That is why
    // callers read cache-busters and drop the result.
    std::optional<std::string> optional(std::string_view name, const Check& check) {
        const std::string* value = params_.find(name);
        if (!value) return std::nullopt;
        if (!check(*value)) {
            ok_ = false;
            return std::nullopt;
        }
        return *value;
    }

    bool ok() const { return ok_; }

  private:
    Params params_;
    // Goes from true to false and not back, so a single test after the last read covers every
    // parameter read before it.
    bool ok_ = true;
};

// Captures by value because the returned check outlives this call; the constants below keep theirs
// for the life of the program.
Check intIn(int maxDigits, int64_t low, int64_t high) {
    return [=](std::string_view v) { return parseBoundedInt(v, maxDigits, low, high).has_value(); };
}

// The views are copied into a vector because the array behind an initializer_list is gone once the
// full expression ends. The characters are not copied, so the arguments have to be string literals
// or other text that outlives the check.
Check oneOf(std::initializer_list<std::string_view> values) {
    std::vector<std::string_view> allowed(values);
    return [allowed](std::string_view v) {
        for (auto a : allowed) {
            if (v == a) return true;
        }
        return false;
    };
}

// For text that a check has already accepted; anything unreadable silently becomes 0. Eighteen
// digits is the most that fits int64_t whatever the digits are, since its maximum has nineteen.
int64_t toInt(const std::string& text) {
    return parseBoundedInt(text, 18, INT64_MIN, INT64_MAX).value_or(0);
}

// The API's cache-buster "rnd", 0 to 999.
const Check kRnd = intIn(3, 0, 999);
// The API's os: 1 iOS, 2 Android, 3 anything else.
const Check kApiOs = intIn(1, 1, 3);
const Check kVersion = [](std::string_view v) { return isVersionText(v); };
const Check kUserId = [](std::string_view v) { return isUserId(v); };
const Check kDate = [](std::string_view v) { return isCalendarDate(v); };
// Tests only that the code can be normalised; the reader still hands back the text as it was sent.
// Handlers therefore normalise again before calling transfer_, and may dereference that result
// once ok() has held.
const Check kTransferCode = [](std::string_view v) { return normaliseTransferCode(v).has_value(); };
const Check kPin = [](std::string_view v) { return isPin(v); };

HttpResponse formAnswer(const Form& form) {
    HttpResponse res;
    res.body = encodeForm(form);
    return res;
}

HttpResponse textAnswer(std::string body) {
    HttpResponse res;
    res.body = std::move(body);
    return res;
}

bool isFormContentType(std::string_view contentType) {
    // A client that sends no type is taken at its word that the body is a form.
    return contentType.empty() || contentType.rfind("application/x-www-form-urlencoded", 0) == 0;
}

// Looks at the header alone, not at whether the database is sound. An SQLite file begins with a
// 100-byte header, and testing that size first also keeps the 16-byte comparison inside the
// buffer, an empty one included.
bool looksLikeSqlite(const std::vector<uint8_t>& bytes) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, 16 bytes
    return bytes.size() >= 100 && std::equal(kMagic, kMagic + 16, bytes.begin());
}

}  // namespace

// Compares text, so the address must come without a scheme or brackets. The last form is an IPv4
// client seen through an IPv6 socket, for example ::ffff:127.0.0.1.
bool isLoopbackPeer(std::string_view address) {
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

// Members are initialised in the order the class declares them, not the order listed here, so
// settings_ and random_ must be declared before transfer_, whose policy reads both. With no code
// key configured a random one is drawn for this object. Stored codes are hashed under that key, so
// transfers left in a store by an earlier object with another key can no longer be found.
ServerCore::ServerCore(ServerStore& store, Clock& clock, RandomBytes& random, ServerSettings settings)
    : store_(store),
      clock_(clock),
      random_(random),
      settings_(std::move(settings)),
      transfer_(store_, clock_, random_, mutex_,
                TransferPolicy{
                    settings_.transferLifetimeSeconds, settings_.transfersPerDevicePerDay,
                    settings_.codeKey.empty() ? randomText(random_, kUserIdAlphabet, 32) : settings_.codeKey,
                    settings_.uploadsPerAddressPerDay}),
      // A rule's body may be escaped at worst, and comes with its path and mode.
      controlBodyLimit_(FaultTable::kMaxBody * 3 + kSmallBodyBytes) {
    // transfer_ has its own copy of the key by now; clearing this one keeps it out of the copies
    // that settings() hands out.
    settings_.codeKey.clear();
    const std::size_t saveBody = settings_.maxRequestBytes();
    // The kind decides how a refusal looks and whether the handler runs under the lock; the last
    // value, where given, is the body limit. Lookup goes by path alone and stops at the first
    // match, so a second entry for the same path with another method would not be reached.
    routes_ = {
        {"GET", "/api_v1/app_launch.php", Kind::Api, &ServerCore::appLaunch},
        {"GET", "/api_v1/get_time.php", Kind::Api, &ServerCore::getTime},
        {"POST", "/api_v1/send_debug_data.php", Kind::Api, &ServerCore::sendDebugData,
         settings_.maxDebugBytes},
        {"GET", "/install/" + settings_.appPrefix + "_install.php", Kind::Api, &ServerCore::installPing},
        {"POST", "/ikou_ver2/get_savekey.php", Kind::Transfer, &ServerCore::getSavekey},
        {"POST", "/ikou_ver2/save_json.php", Kind::Transfer, &ServerCore::saveJson, saveBody},
        {"POST", "/ikou_ver2/save_can.php", Kind::Transfer, &ServerCore::saveCan},
        {"POST", "/ikou_ver2/save_get.php", Kind::Transfer, &ServerCore::saveGet},
        {"POST", "/ikou_ver2/save_check.php", Kind::Transfer, &ServerCore::saveCheck, saveBody},
        {"POST", "/ikou_ver2/save_comp.php", Kind::Transfer, &ServerCore::saveComp},
        {"GET", "/api_v1/get_shinsei.php", Kind::Api, &ServerCore::getShinsei},
        {"GET", "/api_v1/get_max.php", Kind::Text, &ServerCore::getMax},
        {"GET", "/api_v1/send_event_ver2.php", Kind::Api, &ServerCore::sendEvent},
        {"GET", "/tenjin/get_tenjin_stat.php", Kind::Text, &ServerCore::tenjinStat},
        {"GET", "/prof/index_ver3.php", Kind::Page, &ServerCore::appWallPage},
        {"GET", "/app_cm/300x250_disp_ver2.php", Kind::Page, &ServerCore::fullScreenAdPage},
        {"GET", "/api_v1/toiawase.php", Kind::Page, &ServerCore::contactPage},
        {"GET", "/api_v1/review.php", Kind::Page, &ServerCore::reviewPage},
        {"GET", "/api_v1/line_ver2.php", Kind::Page, &ServerCore::linePage},
        {"GET", "/qm-friend", Kind::Page, &ServerCore::lineFriendPage},
        {"GET", "/qm-" + settings_.appPrefix, Kind::Page, &ServerCore::storeRedirectPage},
    };
}

void ServerCore::addFault(FaultRule rule) {
    std::lock_guard lock(mutex_);
    faults_.set(std::move(rule));
}

// Returns a copy made under the lock, because a control request may change the settings while the
// caller is still reading them.
ServerSettings ServerCore::settings() {
    std::lock_guard lock(mutex_);
    return settings_;
}

// The whole request is handled inside the try block, so a handler that throws still produces an
// answer and the lock is released on the way out.
HttpResponse ServerCore::handle(const HttpRequest& request) {
    try {
        std::unique_lock lock(mutex_);
        // Comes before the fault table, so that no fault rule can shut out the control requests
        // that would remove it.
        if (request.path.rfind(kControlPrefix, 0) == 0) return control(request);
        auto fault = faults_.take(request.path);
        // Every mode but Delay replaces the answer before the route is looked up, so such a rule
        // also works on a path that has no route.
        if (fault && fault->mode != FaultMode::Delay) return applyFault(*fault, request);
        const Route* r = findRoute(request);
        if (!r) {
            HttpResponse res = notFoundPage();
            res.contentType = "text/plain; charset=utf-8";
            res.body = "404 Not Found";
            return res;
        }
        // The path is known and only the method is wrong, hence 405 and not 404, with the body in
        // the form that this kind of endpoint uses for refusals.
        if (request.method != r->method) return invalidAnswer(r->kind, 405);
        // The transfer takes the lock itself around its store work and hashes without it.
        if (r->kind == Kind::Transfer) lock.unlock();
        // Transfer handlers read settings_ here without the lock. That holds only while they keep
        // to appId and maxSaveBytes, which control() does not write; sendDebug and reviewVersion
        // can change under them. The route pointer stays valid because routes_ is filled once, in
        // the constructor.
        HttpResponse res = (this->*r->handler)(request);
        // Only a Delay rule can still be set at this point. The handler has already run and its
        // effects are stored; what is late is the answer.
        if (fault) {
            res.delay = fault->duration;
            res.note = std::string("fault ") + FaultTable::modeName(fault->mode);
        }
        return res;
    } catch (const std::exception& e) {
        // The exception text goes into the note and not into the body, so the client learns only
        // that the request failed.
        HttpResponse res;
        res.status = 500;
        res.body = "result=NG1";
        res.note = std::string("internal error: ") + e.what();
        return res;
    }
}

// Goes by path alone, whatever the method. It takes no lock because it reads only what the
// constructor set.
std::size_t ServerCore::bodyLimit(std::string_view path) const {
    if (path.rfind(kControlPrefix, 0) == 0) return controlBodyLimit_;
    for (const auto& r : routes_) {
        if (r.path == path) return r.maxBody;
    }
    return kSmallBodyBytes;
}

// The upper bound of what bodyLimit() can return, which is why the limits for control paths and
// unknown paths are counted in.
std::size_t ServerCore::largestBodyLimit() const {
    std::size_t largest = std::max(controlBodyLimit_, kSmallBodyBytes);
    for (const auto& r : routes_) largest = std::max(largest, r.maxBody);
    return largest;
}

// Leaves the method to the caller, which could not otherwise tell a wrong method from an unknown
// path.
const ServerCore::Route* ServerCore::findRoute(const HttpRequest& request) const {
    for (const auto& r : routes_) {
        if (r.path == request.path) return &r;
    }
    return nullptr;
}

HttpResponse ServerCore::applyFault(const FaultRule& rule, const HttpRequest& request) {
    HttpResponse res;
    res.note = std::string("fault ") + FaultTable::modeName(rule.mode);
    switch (rule.mode) {
        case FaultMode::Ng:
            // Transfer endpoints have a single refusal, so the rule's value is ignored there.
            // Elsewhere it becomes the result: a value of NG5 gives result=NG5.
            res.body = request.path.rfind("/ikou_ver2/", 0) == 0 ? "res_stat=ng" : "result=" + rule.value;
            return res;
        case FaultMode::Garbage:
            res.body = std::string(kGarbageBody);
            return res;
        case FaultMode::Body:
            res.body = rule.value;
            return res;
        case FaultMode::Hold:
            res.hold = true;
            res.delay = rule.duration;
            return res;
        case FaultMode::Delay:
            break;  // the normal answer, made late by handle()
    }
    return res;
}

// Endpoints report bad parameters in the body with status 200, so callers pass 200 for those and
// an HTTP error code only for a wrong method. Kind::Text has no refusal wording of its own and
// gets an empty body.
HttpResponse ServerCore::invalidAnswer(Kind kind, int status) {
    HttpResponse res;
    switch (kind) {
        case Kind::Api:
            res.body = "result=NG0";
            break;
        case Kind::Transfer:
            res.body = "res_stat=ng";
            break;
        case Kind::Page:
            res = notFoundPage();
            break;
        case Kind::Text:
            break;
    }
    // Set after the switch because the page case replaces the whole response. A page has no result
    // field to carry a refusal, so 200 becomes 404 for it; a page asked for with the wrong method
    // keeps its 405.
    res.status = status == 200 && kind == Kind::Page ? 404 : status;
    return res;
}

bool ServerCore::isOurApp(std::string_view text) const {
    auto id = parseBoundedInt(text, 9, 0, 999999999);
    return id && *id == settings_.appId;
}

// Draws again until the id is unused. The caller must hold mutex_ from here until the id is
// recorded, or two launches could be given the same one; appLaunch does, being an Api route.
std::string ServerCore::newUserId() {
    for (;;) {
        std::string id = randomText(random_, kUserIdAlphabet, kUserIdLength);
        if (!store_.userExists(id)) return id;
    }
}

// ---- API ----

HttpResponse ServerCore::appLaunch(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    std::string appVersion = p.required("app_ver", kVersion);
    std::string os = p.required("os", kApiOs);
    auto userId = p.optional("qm_user_id", kUserId);
    p.optional("rnd", kRnd);
    if (!p.ok()) return invalidAnswer(Kind::Api, 200);

    // Read once, so that the stored launch and the time told to the client agree.
    int64_t now = clock_.nowSeconds();
    // A well-formed id the server does not know (its data was reset) is adopted,
    // so that the device keeps the id it has.
    std::string id = userId ? *userId : newUserId();
    store_.recordLaunch(id, now, appVersion, toInt(os));
    return formAnswer({{"result", "OK1"},
                       {"time", std::to_string(now)},
                       {"qm_user_id", id},
                       {"send_debug", settings_.sendDebug ? "1" : "0"}});
}

HttpResponse ServerCore::getTime(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    p.optional("rnd", kRnd);
    if (!p.ok()) return invalidAnswer(Kind::Api, 200);
    return formAnswer({{"result", "OK1"}, {"time", std::to_string(clock_.nowSeconds())}});
}

HttpResponse ServerCore::sendDebugData(const HttpRequest& request) {
    // The parameters ride in the query even though this is a POST; the body is the debug data
    // itself.
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    std::string appId = p.required("app_id", ourApp);
    std::string appVersion = p.required("app_ver", kVersion);
    std::string os = p.required("os", kApiOs);
    std::string event = p.required("event", [](std::string_view v) { return isDebugEventName(v); });
    auto userId = p.optional("qm_user_id", kUserId);
    p.optional("rnd", kRnd);
    if (!p.ok()) return invalidAnswer(Kind::Api, 200);
    // Whatever the content type says, the body must be one JSON text.
    if (request.body.empty() || request.body.size() > settings_.maxDebugBytes ||
        !nlohmann::json::accept(request.body)) {
        return invalidAnswer(Kind::Api, 200);
    }
    // Stores the body as the text that was received; the parse above only decides whether to
    // accept it.
    store_.addDebugRecord(
        {clock_.nowSeconds(), toInt(appId), appVersion, toInt(os), event, userId, request.body});
    return formAnswer({{"result", "OK1"}});
}

HttpResponse ServerCore::installPing(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("ram", intIn(5, 1, 99999));
    std::string os = p.required("os", intIn(1, 1, 2));
    std::string mode = p.required("mode", oneOf({"ini", "act"}));
    std::string appId = p.required("app_id", ourApp);
    auto installDate = p.optional("install_date", kDate);
    // The date is needed for act only: mode=ini without install_date is stored, mode=act without
    // it is refused. A malformed date fails either mode through ok().
    if (!p.ok() || (mode == "act" && !installDate)) return invalidAnswer(Kind::Api, 200);
    store_.addInstallPing({clock_.nowSeconds(), toInt(appId), toInt(os), mode, installDate});
    return formAnswer({{"result", "OK1"}});
}

// ---- Save transfer ----
// Each is a form-encoded POST; the cache-busters xram and xtime ride in the query.

namespace {

// The two verdicts are separate: ok covers the query and the content type, body.ok() the form
// fields. A handler has to test both.
struct TransferFields {
    ParamReader body;
    bool ok;
};

// The body is parsed even when the query has failed, so handlers can read their fields without a
// branch and refuse at one place.
TransferFields readTransfer(const HttpRequest& request) {
    ParamReader query(parseForm(request.query));
    query.optional("xram", intIn(5, 1, 10000));
    query.optional("xtime", intIn(15, 0, 999999999999999));
    bool ok = query.ok() && isFormContentType(request.contentType);
    return {ParamReader(parseForm(request.body)), ok};
}

// Holds the values as sent, with the code not yet normalised, and empty strings where a field was
// missing or malformed.
struct Credentials {
    std::string code;
    std::string pin;
};

// The transfer code, its PIN and the game's id, which every call after the first carries.
Credentials readCredentials(ParamReader& p, const Check& ourApp) {
    Credentials c;
    c.code = p.required("savekey", kTransferCode);
    c.pin = p.required("rand_id", kPin);
    p.required("app_id", ourApp);
    return c;
}

}  // namespace

HttpResponse ServerCore::getSavekey(const HttpRequest& request) {
    auto [p, ok] = readTransfer(request);
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    std::string owner = p.required("qm_user_id", kUserId);
    if (!ok || !p.ok()) return invalidAnswer(Kind::Transfer, 200);
    // Nothing comes back when the device has used up its day's share of codes. The client gets the
    // same refusal as for a malformed request.
    auto issued = transfer_.issue(owner);
    if (!issued) return invalidAnswer(Kind::Transfer, 200);
    return formAnswer({{"res_stat", "ok"}, {"savekey", issued->savekey}, {"rand_id", issued->randId}});
}

HttpResponse ServerCore::saveJson(const HttpRequest& request) {
    auto [p, ok] = readTransfer(request);
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    // A view into the form held by p, which lives to the end of the handler, so a large encoded
    // save is not copied before it is decoded.
    std::string_view encoded = p.requiredView("jsonStr", [](std::string_view v) { return !v.empty(); });
    auto [code, pin] = readCredentials(p, ourApp);
    if (!ok || !p.ok()) return invalidAnswer(Kind::Transfer, 200);
    // Decoding waits until the cheap checks have passed, so a malformed request costs no large
    // allocation. The limit here is on the decoded save, whereas the route's limit is on the whole
    // encoded body.
    auto save = base64Decode(encoded, settings_.maxSaveBytes);
    if (!save || !looksLikeSqlite(*save)) return invalidAnswer(Kind::Transfer, 200);
    // Replaces the text as sent, so that both the upload and the answer below use the normalised
    // code.
    code = *normaliseTransferCode(code);
    if (!transfer_.upload(code, pin, std::move(*save), request.peer))
        return invalidAnswer(Kind::Transfer, 200);
    return formAnswer({{"res_stat", "ok"}, {"savekey", code}, {"rand_id", pin}});
}

HttpResponse ServerCore::saveCan(const HttpRequest& request) {
    auto [p, ok] = readTransfer(request);
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    auto [code, pin] = readCredentials(p, ourApp);
    // The order of the tests matters: normaliseTransferCode() is dereferenced only after p.ok()
    // has shown that the code can be normalised. With a missing savekey the evaluation stops
    // before it.
    if (!ok || !p.ok() || !transfer_.withdraw(*normaliseTransferCode(code), pin)) {
        return invalidAnswer(Kind::Transfer, 200);
    }
    return formAnswer({{"res_stat", "ok"}});
}

HttpResponse ServerCore::saveGet(const HttpRequest& request) {
    auto [p, ok] = readTransfer(request);
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    auto [code, pin] = readCredentials(p, ourApp);
    if (!ok || !p.ok()) return invalidAnswer(Kind::Transfer, 200);
    code = *normaliseTransferCode(code);
    // Fetching does not use the code up, so a receiver that lost the answer can ask again until
    // saveCheck has been accepted.
    auto save = transfer_.download(code, pin);
    if (!save) return invalidAnswer(Kind::Transfer, 200);
    return formAnswer(
        {{"res_stat", "ok"}, {"savekey", code}, {"rand_id", pin}, {"jsonStr", base64Encode(*save)}});
}

HttpResponse ServerCore::saveCheck(const HttpRequest& request) {
    auto [p, ok] = readTransfer(request);
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    std::string_view encoded = p.requiredView("jsonStr", [](std::string_view v) { return !v.empty(); });
    auto [code, pin] = readCredentials(p, ourApp);
    if (!ok || !p.ok()) return invalidAnswer(Kind::Transfer, 200);
    // No test for an SQLite header here: the bytes have to equal the stored save, which passed
    // that test when it was uploaded.
    auto received = base64Decode(encoded, settings_.maxSaveBytes);
    // A failed decode stops the evaluation before check() is called, so text that is not valid
    // base64 does not reach the transfer at all.
    if (!received || !transfer_.check(*normaliseTransferCode(code), pin, *received)) {
        return invalidAnswer(Kind::Transfer, 200);
    }
    return formAnswer({{"res_stat", "ok"}});
}

HttpResponse ServerCore::saveComp(const HttpRequest& request) {
    auto [p, ok] = readTransfer(request);
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    auto [code, pin] = readCredentials(p, ourApp);
    // As in saveCan, the earlier tests guard the dereference. A refusal by complete() and a
    // malformed request get the same answer.
    if (!ok || !p.ok() || !transfer_.complete(*normaliseTransferCode(code), pin)) {
        return invalidAnswer(Kind::Transfer, 200);
    }
    return formAnswer({{"res_stat", "ok"}});
}

// ---- Adverts, analytics, attribution ----

HttpResponse ServerCore::getShinsei(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    p.optional("rnd", kRnd);
    if (!p.ok()) return invalidAnswer(Kind::Api, 200);
    // The game compares what follows the marker with its version exactly: no line break.
    return textAnswer("sinsei_v_no=" + settings_.reviewVersion);
}

HttpResponse ServerCore::getMax(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    p.optional("rnd", kRnd);
    // "&chd=0" is the answer for a game without advert units.
    if (!p.ok()) return textAnswer("&chd=0");
    // The request does not say which platform is asking, so the units for both go out together.
    return formAnswer({{"max_re_ios", "local-rv-ios-0001"},
                       {"max_in_ios", "local-is-ios-0001"},
                       {"max_ban_ios", "local-bn-ios-0001"},
                       {"max_rec_ios", "local-mr-ios-0001"},
                       {"max_re_and", "local-rv-and-0001"},
                       {"max_in_and", "local-is-and-0001"},
                       {"max_ban_and", "local-bn-and-0001"},
                       {"max_rec_and", "local-mr-and-0001"}});
}

HttpResponse ServerCore::sendEvent(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    std::string appId = p.required("app_id", ourApp);
    // Narrower than kApiOs: 3 is accepted by app_launch but refused here and in installPing.
    std::string os = p.required("os", intIn(1, 1, 2));
    std::string version = p.required("v_no", kVersion);
    std::string kubun = p.required("event_user_kubun", intIn(9, 0, 999999999));
    auto installDate = p.optional("install_date", kDate);
    std::string name = p.required("prefix", [](std::string_view v) { return isAnalyticsEventName(v); });
    p.optional("rnd", kRnd);
    if (!p.ok()) return invalidAnswer(Kind::Api, 200);
    store_.addEvent({clock_.nowSeconds(), toInt(appId), toInt(os), version, toInt(kubun), installDate, name});
    return formAnswer({{"result", "OK1"}});
}

HttpResponse ServerCore::tenjinStat(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    p.required("os", oneOf({"ios", "android", "other"}));
    p.optional("rnd", kRnd);
    // "0" keeps the feature off; any other body would switch it on.
    return textAnswer(p.ok() ? "1" : "0");
}

// ---- Pages ----

HttpResponse ServerCore::appWallPage(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    // These values are checked and then dropped. They decide between the page and the not-found
    // answer, and nothing from the query reaches the markup.
    p.required("app_id", ourApp);
    p.required("v_no", kVersion);
    p.required("width", intIn(5, 1, 99999));
    p.required("height", intIn(5, 1, 99999));
    p.required("airVer", intIn(4, 0, 9999));
    p.required("platform", oneOf({"native"}));
    p.optional("xram", intIn(4, 1, 1000));
    if (!p.ok()) return notFoundPage();
    // The review link below has to carry app_id, because reviewPage answers not found without it.
    std::string app = std::to_string(settings_.appId);
    return htmlResponse("Velmora - more apps",
                        "<h1>More apps</h1>\n<ul>\n"
                        "<li><a href=\"/qm-" +
                            settings_.appPrefix +
                            "\">Velmora</a></li>\n"
                            "<li><a href=\"/api_v1/review.php?app_id=" +
                            app +
                            "\">Review Velmora</a></li>\n"
                            "</ul>");
}

HttpResponse ServerCore::fullScreenAdPage(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    p.required("d_h", intIn(5, 1, 99999));
    p.required("d_w", intIn(5, 1, 99999));
    p.required("v_no", kVersion);
    p.required("airVer", intIn(4, 0, 9999));
    p.required("platform", oneOf({"native"}));
    p.optional("xram", intIn(4, 1, 1000));
    if (!p.ok()) return notFoundPage();
    // The link carries no query, since storeRedirectPage refuses any.
    return htmlResponse("Velmora",
                        "<a href=\"/qm-" + settings_.appPrefix +
                            "\"><div style=\"width:480px;height:400px;background:#1b4f72;color:#fff\">"
                            "Velmora</div></a>");
}

HttpResponse ServerCore::contactPage(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    std::string appName =
        p.required("app_name", [](std::string_view v) { return isPlainText(v, 200, false); });
    std::string appVersion = p.required("app_ver", kVersion);
    // Before the server has assigned an id the game has none to send.
    p.required("qm_user_id", [](std::string_view v) { return v.empty() || isUserId(v); });
    if (!p.ok()) return notFoundPage();
    // The name and version come from the query, so they are escaped; otherwise markup in app_name
    // would become part of the page.
    return htmlResponse("Velmora - contact", "<h1>Contact</h1>\n<p>" + htmlEscape(appName) + " " +
                                                 htmlEscape(appVersion) + "</p>");
}

HttpResponse ServerCore::reviewPage(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    Check ourApp = [this](std::string_view v) { return isOurApp(v); };
    p.required("app_id", ourApp);
    if (!p.ok()) return notFoundPage();
    return htmlResponse("Velmora - review", "<h1>Review Velmora</h1>");
}

HttpResponse ServerCore::linePage(const HttpRequest& request) {
    ParamReader p(parseForm(request.query));
    // An empty message is refused as well as a missing one. Accepted text is still escaped below,
    // because it is shown inside the page.
    std::string message =
        p.required("in_msg", [](std::string_view v) { return !v.empty() && isPlainText(v, 4000, true); });
    if (!p.ok()) return notFoundPage();
    return htmlResponse("Velmora - LINE", "<h1>LINE</h1>\n<p>" + htmlEscape(message) + "</p>");
}

HttpResponse ServerCore::lineFriendPage(const HttpRequest& request) {
    // The whole query is one word: the application id and "-banner".
    if (request.query != std::to_string(settings_.appId) + "-banner") return notFoundPage();
    return htmlResponse("Velmora - LINE friend", "<h1>LINE friend</h1>");
}

HttpResponse ServerCore::storeRedirectPage(const HttpRequest& request) {
    if (!request.query.empty()) return notFoundPage();
    return htmlResponse("Velmora - download", "<h1>Velmora</h1>");
}

// ---- Control ----

HttpResponse ServerCore::control(const HttpRequest& request) {
    // Runs with mutex_ already held by handle(), so it works on faults_ and settings_ directly.
    // Calling addFault() or settings() from here would lock the same std::mutex twice, which is
    // undefined and in practice hangs.
    HttpResponse res;
    if (!isLoopbackPeer(request.peer)) {
        res.status = 403;
        res.body = "result=NG0";
        return res;
    }
    // handle() has already matched the prefix, so the cut is in range; a path that is only the
    // prefix leaves an empty word and ends in the last refusal.
    std::string what = request.path.substr(kControlPrefix.size());
    auto refuse = [](std::string error) {
        HttpResponse r;
        r.status = 400;
        r.body = encodeForm({{"result", "NG0"}, {"error", std::move(error)}});
        return r;
    };
    // Listing the rules is the one GET request, so it is dealt with before the method test below.
    // An empty table gives an empty body with the default status.
    if (what == "faults" && request.method == "GET") {
        std::string body;
        for (const auto& rule : faults_.rules()) body += FaultTable::describe(rule) + "\n";
        res.body = body;
        return res;
    }
    if (request.method != "POST") return refuse("unknown control request");
    if (what == "fault") {
        std::string error;
        auto rule = FaultTable::parse(request.body, error);
        if (!rule) return refuse(error);
        faults_.set(std::move(*rule));
        return formAnswer({{"result", "OK1"}});
    }
    if (what == "clear") {
        ParamReader p(parseForm(request.body));
        // An empty path is refused and not read as absent, so that "path=" does not clear every
        // rule by accident.
        auto path = p.optional("path", [](std::string_view v) { return !v.empty(); });
        if (!p.ok()) return refuse("bad path");
        if (path) {
            faults_.clear(*path);
        } else {
            faults_.clearAll();
        }
        return formAnswer({{"result", "OK1"}});
    }
    if (what == "config") {
        ParamReader p(parseForm(request.body));
        auto sendDebug = p.optional("send_debug", oneOf({"0", "1"}));
        auto review = p.optional("review_version", kVersion);
        // Both values are checked before either is applied: send_debug=1 with a malformed
        // review_version changes nothing. Parameters with other names are ignored, so a misspelt
        // one is answered OK1 without effect.
        if (!p.ok()) return refuse("send_debug is 0 or 1; review_version a version text");
        // Takes effect from the next app_launch answer; the review version likewise from the next
        // get_shinsei.
        if (sendDebug) settings_.sendDebug = *sendDebug == "1";
        if (review) settings_.reviewVersion = *review;
        return formAnswer({{"result", "OK1"}});
    }
    return refuse("unknown control request");
}

}  // namespace velmora::server
