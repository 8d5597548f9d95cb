/*
 * Accepts connections on a thread of its own, one at a time, and gives each at most one response.
 * A request is read in full, parsed, recorded and matched to a handler, and its connection is
 * closed afterwards. Tests add handlers and read the recorded requests from other threads, so the
 * mutex guards both collections, while handlers themselves run without it.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
// A client that falls silent makes recv fail after two seconds. Without this it could hold the
// only thread, and with it the destructor's join, for good.
constexpr timeval kPatience{.tv_sec = 2};

bool ReceiveMore(int connection, std::string& text) {
    std::array<char, 16384> block;
    const ssize_t count = ::recv(connection, block.data(), block.size(), 0);
    if (count > 0) text.append(block.data(), count);
    return count > 0;
}

// GET /a?b=1 HTTP/1.1 gives the method GET, the path /a and the query b=1.
LoopbackServer::Request ParseHead(std::string_view head) {
    const auto lines = Split(head, '\n');
    const auto start = Split(lines[0], ' ');
    const auto target = Split(start.size() > 1 ? start[1] : "", '?');
    LoopbackServer::Request request{start[0], target[0], target.size() > 1 ? target[1] : ""};
    for (const std::string_view line : std::span{lines}.subspan(1)) {
        const std::size_t colon = line.find(':');
        request.headers[AsciiLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return request;
}

std::optional<LoopbackServer::Request> Receive(int connection) {
    std::string text;
    while (!Contains(text, kEndOfHead)) {
        if (!ReceiveMore(connection, text)) return std::nullopt;
    }
    const std::size_t headSize = text.find(kEndOfHead);
    auto request = ParseHead(text.substr(0, headSize));
    // One recv may bring the head and part of the body together, so what follows the blank line
    // already counts towards the length.
    request.body = text.substr(headSize + kEndOfHead.size());
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!ReceiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)} {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the kernel picks a free one and getsockname tells
    // which.
    if (::bind(listener, generic, size) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, generic, &size) != 0) {
        throw Error{"cannot listen on the loopback interface"};
    }
    port = ntohs(address.sin_port);
    thread = std::thread{&LoopbackServer::Run, this};
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener, SHUT_RDWR);
    // The shutdown makes a waiting accept fail, which ends Run. Closing comes after the join, so
    // that the descriptor's number cannot be reused while the thread still accepts on it.
    thread.join();
    ::close(listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return Concat("http://127.0.0.1:", port, path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    Serve(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Serve(const std::string& path, Handler handler) {
    const std::lock_guard lock{mutex};
    handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& pathStart) const {
    const std::lock_guard lock{mutex};
    auto matching = requests;
    std::erase_if(matching, [&](const Request& request) { return !request.path.starts_with(pathStart); });
    return matching;
}

void LoopbackServer::Run() {
    for (int connection; (connection = ::accept(listener, nullptr, nullptr)) >= 0; ::close(connection)) {
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        Converse(connection);
    }
}

void LoopbackServer::Converse(int connection) {
    const auto request = Receive(connection);
    if (!request) return;
    // Record returns a copy and has released the mutex by now, so a handler may itself call Serve
    // or Requests without a deadlock.
    const Handler handler = Record(*request);
    const Reply reply = handler ? handler(*request) : Reply{"", 404};
    if (reply.status == kHangUp) return;
    const std::string text =
        Concat("HTTP/1.1 ", reply.status, " \r\nConnection: close\r\nContent-Length: ", reply.body.size(),
               kEndOfHead, reply.body);
    ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

/// Answers the handler with the longest matching path.
LoopbackServer::Handler LoopbackServer::Record(const Request& request) {
    const std::lock_guard lock{mutex};
    // Recorded before the reply goes out, so a client that has its answer will find its request in
    // Requests. Paths without a handler are recorded too.
    requests.push_back(request);
    if (handlers.contains(request.path)) return handlers[request.path];
    for (std::string start = request.path; !start.empty(); start.pop_back()) {
        if (handlers.contains(start + "*")) return handlers[start + "*"];
    }
    return nullptr;
}

}  // namespace ringlets
