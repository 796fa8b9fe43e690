#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/net/WebService.h"

namespace rt {

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("CurlTransport: curl_global_init failed");
    });
}

WebError classify(CURLcode rc, bool tooLarge) {
    switch (rc) {
        case CURLE_OK:
            return WebError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return WebError::Timeout;
        case CURLE_COULDNT_CONNECT:
            return WebError::Refused;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return WebError::BadCertificate;
        case CURLE_FILESIZE_EXCEEDED:
            return WebError::TooLarge;
        case CURLE_WRITE_ERROR:
            return tooLarge ? WebError::TooLarge : WebError::Network;
        case CURLE_TOO_MANY_REDIRECTS:
            return WebError::TooManyRedirects;
        default:
            return WebError::Network;
    }
}

}  // namespace

struct CurlTransport::Impl {
    struct Transfer {
        TransferId id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string requestBody;  // libcurl reads the body from here while sending
        std::string response;
        std::size_t limit = 0;
        bool tooLarge = false;
        Completion done;
        int64_t clockStartMs = 0;                         // the runtime's clock when it started
        std::chrono::steady_clock::time_point realStart;  // and the real time

        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headers) curl_slist_free_all(headers);
        }
    };

    struct Finished {
        TransferId id;
        Response response;
        Completion done;
        // The clock at which a paced run would have it: its start on the clock plus the real
        // time it took. A run slower than real time delivers it once its clock gets there.
        int64_t dueClockMs = 0;
    };

    CURLM* multi = nullptr;
    std::map<TransferId, std::unique_ptr<Transfer>> active;
    std::deque<Finished> finished;  // done, waiting to be delivered
    TransferId nextId = 1;

    static size_t write(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * n;
        if (t->response.size() + bytes > t->limit) {
            t->tooLarge = true;
            return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
        }
        t->response.append(data, bytes);
        return bytes;
    }

    // libcurl and its TLS library are set up for the first request, not before: a run that
    // asks nothing of the network never pays for them.
    CURLM* multiHandle() {
        if (!multi) {
            globalInit();
            multi = curl_multi_init();
            if (!multi) throw std::runtime_error("CurlTransport: curl_multi_init failed");
        }
        return multi;
    }

    void remove(Transfer& t) {
        if (t.easy && multi) curl_multi_remove_handle(multi, t.easy);
    }

    // Moves the transfers along without blocking and queues the finished ones for delivery.
    void collect();
};

void CurlTransport::Impl::collect() {
    if (active.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode rc = msg->data.result;
        char* priv = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
        auto* t = reinterpret_cast<Transfer*>(priv);
        auto it = active.find(t->id);
        if (it == active.end()) continue;

        Response r;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status > 0 ? static_cast<int>(status) : -1;
        r.error = classify(rc, t->tooLarge);
        if (r.error == WebError::TooLarge) {
            r.detail = "over " + std::to_string(t->limit) + " bytes";
        } else if (r.error == WebError::Network) {
            r.detail =
                std::string("curl ") + std::to_string(static_cast<int>(rc)) + ": " + curl_easy_strerror(rc);
        }
        if (r.error == WebError::None) r.body = std::move(t->response);

        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - t->realStart);
        remove(*t);
        finished.push_back({t->id, std::move(r), std::move(t->done), t->clockStartMs + took.count()});
        active.erase(it);
    }
}

std::shared_ptr<CurlTransport> CurlTransport::create(Options options) {
    return std::make_shared<CurlTransport>(std::move(options));
}

std::shared_ptr<CurlTransport> CurlTransport::install(Runtime& rt, Options options) {
    auto t = create(std::move(options));
    WebService::of(rt).setTransport(t);
    return t;
}

CurlTransport::CurlTransport(Options options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

CurlTransport::~CurlTransport() {
    dropAll();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::size_t CurlTransport::activeTransfers() const {
    return impl_->active.size() + impl_->finished.size();
}

WebTransport::TransferId CurlTransport::start(Request request, Completion done) {
    auto t = std::make_unique<Impl::Transfer>();
    t->id = impl_->nextId++;
    t->done = std::move(done);
    t->limit = options_.maxResponseBytes > 0 ? static_cast<std::size_t>(options_.maxResponseBytes)
                                             : std::numeric_limits<std::size_t>::max();
    t->requestBody = std::move(request.body);
    t->clockStartMs = runtime() ? runtime()->clock().monotonicMs() : 0;
    t->realStart = std::chrono::steady_clock::now();
    CURLM* multi = impl_->multiHandle();
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("CurlTransport: curl_easy_init failed");

    CURL* e = t->easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts over HTTPS never leaves it: a redirect to plain HTTP would carry the
    // query (codes, PINs, ids) in clear.
    const bool secure = request.url.size() >= 8 && curl_strnequal(request.url.c_str(), "https://", 8);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs > 0 ? request.timeoutMs : 0));
    if (options_.maxResponseBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());

    for (const auto& [name, value] : request.headers) {
        std::string line = name + ": " + value;
        if (value.empty()) line = name + ";";  // libcurl's way of sending an empty header
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    if (request.method == "POST") {
        // Without this libcurl waits for a "100 Continue" before sending larger bodies.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    const TransferId id = t->id;
    if (ok && curl_multi_add_handle(multi, e) == CURLM_OK) {
        impl_->active.emplace(id, std::move(t));
    } else {
        // Reported from the next poll, like any other failure.
        Response r;
        r.error = WebError::Network;
        r.detail = "the address was not accepted";
        impl_->finished.push_back({id, std::move(r), std::move(t->done)});
    }
    return id;
}

void CurlTransport::cancel(TransferId id) {
    if (auto it = impl_->active.find(id); it != impl_->active.end()) {
        impl_->remove(*it->second);
        impl_->active.erase(it);
    }
    std::erase_if(impl_->finished, [id](const Impl::Finished& f) { return f.id == id; });
}

void CurlTransport::dropAll() {
    for (auto& [id, t] : impl_->active) impl_->remove(*t);
    impl_->active.clear();
    impl_->finished.clear();
}

void CurlTransport::holdClock(int64_t clockMs) {
    using std::chrono::steady_clock;
    while (true) {
        impl_->collect();
        steady_clock::time_point until = steady_clock::time_point::min();
        for (const auto& [id, t] : impl_->active)
            until = std::max(until, t->realStart + std::chrono::milliseconds(clockMs - t->clockStartMs));
        const auto now = steady_clock::now();
        if (impl_->active.empty() || now >= until) return;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        // Returns early on socket activity or when one of libcurl's own timers (a time-out,
        // a connect attempt) is due; the loop then looks again.
        curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::min<int64_t>(wait, 1000)), nullptr);
    }
}

void CurlTransport::poll() {
    impl_->collect();
    // One at a time from the queue: a completion may cancel others or start new transfers
    // (those wait for the next frame), and one that throws leaves the rest for the next frame.
    const TransferId startedBefore = impl_->nextId;
    const int64_t nowMs = runtime() ? runtime()->clock().monotonicMs() : INT64_MAX;
    while (true) {
        auto it = std::find_if(impl_->finished.begin(), impl_->finished.end(), [&](const Impl::Finished& f) {
            return f.id < startedBefore && f.dueClockMs <= nowMs;
        });
        if (it == impl_->finished.end()) break;
        Impl::Finished f = std::move(*it);
        impl_->finished.erase(it);
        f.done(std::move(f.response));
    }
}

}  // namespace rt
