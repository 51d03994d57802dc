// A small HTTP server for the network tests, on 127.0.0.1 at a free port.
//
//   http_fixture FILES_DIR -- PROGRAM ARGS...
//
// Starts the server, runs PROGRAM with every "{port}" in its arguments replaced
// by the port, and exits with the program's status. Routes:
//   /file/NAME        the file FILES_DIR/NAME (pictures, documents)
//   /status/N         an empty answer with status N (404, 500, ...)
//   /hang             accepts, reads the request and never answers
//   /trickle          promises 100 bytes and sends one every 0.5 s
//   /big              a 2 MB body announced by its length
//   /big-chunked      a 2 MB body in chunks, no length announced
//   /json/TEXT        TEXT (URL-decoded) as the body, application/json
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Like the port, this is set in main() before the first connection thread starts and only read
// afterwards, so it needs no lock.
std::string filesDir;
std::string port;  // documents may name the server: "{port}" is replaced
// Set by main() once the program has ended, and read by the acceptor and the connection threads,
// hence atomic.
std::atomic<bool> stopping{false};

// send() may take just part of the data, so the loop goes on from where it stopped. MSG_NOSIGNAL
// turns a connection closed by the client into a false result; without it SIGPIPE would end the
// server.
bool sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

// The length is always that of the given body, and the client is told that the connection closes
// after this answer.
std::string answer(int status, const std::string& body, const char* type = "application/octet-stream") {
    std::ostringstream out;
    out << "HTTP/1.1 " << status << (status < 400 ? " OK" : " Error") << "\r\nContent-Type: " << type
        << "\r\nContent-Length: " << body.size() << "\r\nConnection: close\r\n\r\n"
        << body;
    return out.str();
}

std::string urlDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape needs two characters after the percent sign: in "%7B" they give 0x7B, an
        // opening brace, and the index skips them. A percent sign too near the end is copied as it
        // is, and so is a plus sign.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

void waitWhileOpen(int fd, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buf[256];
    while (!stopping && std::chrono::steady_clock::now() < end) {
        // A receive timeout of 100,000 microseconds wakes the loop about ten times a second, so it
        // notices the stop flag and its own deadline although the client sends nothing.
        timeval tv{0, 100000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n == 0) return;  // the client gave up
    }
}

// Runs in a thread of its own for one connection, answers one request and closes the socket, which
// it owns.
void serve(int fd) {
    std::string request;
    char buf[4096];
    // The blank line that ends the headers may arrive split over two reads, so the whole text
    // gathered so far is searched. If the client leaves early, the path stays empty or cut short
    // and is routed as it is.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, std::size_t(n));
    }
    std::string path;
    {
        std::istringstream line(request);
        std::string method;
        line >> method >> path;
    }
    if (path.rfind("/file/", 0) == 0) {
        std::ifstream in(filesDir + "/" + path.substr(6), std::ios::binary);
        std::ostringstream data;
        data << in.rdbuf();
        std::string body = data.str();
        // Just documents get the port filled in; a picture goes out byte for byte, even if its
        // data happened to contain the marker. The loop ends because the port is made of digits
        // and brings in no new marker.
        if (path.size() > 5 && path.substr(path.size() - 5) == ".json")
            for (std::size_t at; (at = body.find("{port}")) != std::string::npos;) body.replace(at, 6, port);
        sendAll(fd, in ? answer(200, body, "application/json") : answer(404, ""));
    } else if (path.rfind("/status/", 0) == 0) {
        sendAll(fd, answer(std::atoi(path.c_str() + 8), "no"));
    } else if (path == "/hang") {
        waitWhileOpen(fd, 30);
    } else if (path == "/trickle") {
        sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
        // 100 bytes at two a second take 50 s, unless the client leaves or the server stops first.
        for (int i = 0; i < 100 && !stopping; ++i) {
            if (!sendAll(fd, "{")) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    } else if (path == "/big") {
        // 2u << 20 is 2,097,152 spaces, and with the braces the body has 2,097,154 bytes. Leading
        // spaces are valid JSON, so size is the one thing wrong with it.
        sendAll(fd, answer(200, std::string(2u << 20, ' ') + "{}", "application/json"));
    } else if (path == "/big-chunked") {
        std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        if (sendAll(fd, head)) {
            // Chunk sizes are written in hexadecimal: 10000 is 65,536, the same as 0x10000 in the
            // filler, and the two must stay equal. 32 chunks make 2,097,152 bytes, and the chunk
            // of size zero ends the body.
            const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
            for (int i = 0; i < 32 && sendAll(fd, chunk); ++i) {
            }
            sendAll(fd, "0\r\n\r\n");
        }
    } else if (path.rfind("/json/", 0) == 0) {
        sendAll(fd, answer(200, urlDecode(path.substr(6)), "application/json"));
    } else {
        sendAll(fd, answer(404, "no such route"));
    }
    ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    int dash = 0;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) dash = i;
    // The separator has to be the third word, after exactly one directory, and at least the
    // program must follow it.
    if (dash != 2 || dash + 1 >= argc) {
        std::fprintf(stderr, "usage: http_fixture FILES_DIR -- PROGRAM ARGS...\n");
        return 2;
    }
    filesDir = argv[1];
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname() reads back below. The socket
    // already listens before the program starts, so its first request cannot come too early.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(server, 16) != 0 || ::getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        std::perror("http_fixture");
        return 2;
    }
    port = std::to_string(ntohs(addr.sin_port));

    std::thread acceptor([server] {
        while (!stopping) {
            const int fd = ::accept(server, nullptr, nullptr);
            if (fd < 0) break;
            // Each connection gets its own thread, so a client held by /hang does not keep the
            // others waiting.
            std::thread(serve, fd).detach();
        }
    });

    std::vector<std::string> args;
    for (int i = dash + 1; i < argc; ++i) {
        std::string a = argv[i];
        for (std::size_t at; (at = a.find("{port}")) != std::string::npos;) a.replace(at, 6, port);
        args.push_back(a);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // execv() wants an array that ends in a null pointer. The pointers lead into `args`, which
        // stays alive until the program has replaced this one.
        std::vector<char*> cargs;
        for (auto& a : args) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        ::execv(cargs[0], cargs.data());
        std::perror("http_fixture: exec");
        // Reached when execv() failed. _exit() leaves the child without running the exit handlers
        // and static destructors copied from the parent; 127 is the shell's usual status for a
        // command that cannot be run.
        _exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The flag comes before the shutdown: that wakes the acceptor from accept(), which then fails
    // and ends the loop, so the join below returns.
    stopping = true;
    ::shutdown(server, SHUT_RDWR);
    ::close(server);
    acceptor.join();
    // A program ended by a signal has no exit status of its own and is reported as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
