/*
 * Runs a small web server on its own thread, so that a test can point client code at a loopback
 * port and then look at what was asked. The constructor prepares the certificate, opens the port
 * and starts the thread last. The thread accepts a client, makes the TLS handshake when there is a
 * context, reads one request, stores it, lets the handler answer and closes the connection. The
 * stored requests are shared with the test's thread under a mutex, the stop flag as an atomic. The
 * destructor joins the thread before it frees the TLS context.
 */
#pragma once

// A web service on 127.0.0.1 for tests: plain http, or https with a certificate made here for
// 127.0.0.1 and localhost (CaFile() holds it, to be trusted by that test only). Nothing leaves the
// machine. One connection at a time, one request per connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

class LocalHttpServer {
public:
    // The head is the request line and headers without the blank line that ends them; the body is
    // cut to the announced Content-Length.
    struct Request {
        std::string head;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string extraHeaders;  // each line ending in \r\n
    };
    using Handler = std::function<Answer(const Request&)>;

    // `names`: whom the certificate is for.
    LocalHttpServer(bool tls, Handler handler, const char* names = "IP:127.0.0.1,DNS:localhost")
        : handler_(std::move(handler)) {
        // A client that hangs up must not end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        // Must precede the thread's start: Serve() and Url() tell https from http by context_
        // being set.
        if (tls) MakeCertificate(names);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so servers can run side by side; getsockname
        // then tells which one it was.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, since Serve() uses the listener and the context without a lock.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The flag is set before the shutdown, which makes a blocked accept() return with an error
        // and so ends Serve(). The join then waits for a connection still being handled, because
        // that one uses context_ and handler_.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        if (thread_.joinable()) thread_.join();
        if (context_ != nullptr) SSL_CTX_free(context_);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path, const char* host = "127.0.0.1") const {
        return std::string(context_ != nullptr ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
    }
    const std::string& CaFile() const { return certFile_; }
    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // adding requests.
    std::vector<Request> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void MakeCertificate(const char* names) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        // The field counts from zero: 2 means an X.509 v3 certificate, the version that may carry
        // the extensions added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own authority;
        // with CA:TRUE a client can load this one file as its trust root.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        const std::pair<int, const char*> extensions[] = {{NID_subject_alt_name, names},
                                                          {NID_basic_constraints, "critical,CA:TRUE"}};
        for (const auto& [nid, value] : extensions) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes after all fields and extensions are set, because the signature covers
        // them.
        X509_sign(cert, key, EVP_sha256());
        certFile_ = folder_ / "ca.pem";
        if (FILE* out = std::fopen(certFile_.c_str(), "w")) {
            PEM_write_X509(out, cert);
            std::fclose(out);
        }
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context_, cert);
        SSL_CTX_use_PrivateKey(context_, key);
        // The context holds its own references to both, so these can be dropped.
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            SSL* ssl = nullptr;
            if (context_ != nullptr) {
                ssl = SSL_new(context_);
                SSL_set_fd(ssl, client);
                // A client that refuses the certificate fails here. Its connection is dropped
                // without a stored request, and the server waits for the next one.
                if (SSL_accept(ssl) <= 0) {
                    SSL_free(ssl);
                    ::close(client);
                    continue;
                }
            }
            Handle(client, ssl);
            if (ssl != nullptr) {
                SSL_shutdown(ssl);
                SSL_free(ssl);
            }
            ::close(client);
        }
    }

    void Handle(int client, SSL* ssl) {
        const auto readSome = [&](char* buffer, int size) {
            return ssl != nullptr ? SSL_read(ssl, buffer, size) : static_cast<int>(::read(client, buffer, static_cast<size_t>(size)));
        };
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        for (;;) {
            // The whole text is searched again after each read, so an end of head split over two
            // reads is still found.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t at = data.find("Content-Length: ");
                // The header name is 16 characters long with its colon and space, and is matched
                // in exactly this spelling. Without it the body counts as empty. With headEnd at
                // 60 and a length of 5, reading stops once 69 bytes are there.
                wanted = at != std::string::npos && at < headEnd ? std::stoul(data.substr(at + 16)) : 0;
            }
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
            const int got = readSome(buffer, sizeof buffer);
            if (got <= 0) return;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        Request request{data.substr(0, headEnd), data.substr(headEnd + 4, wanted)};
        {
            // Stored before the handler runs, so a test that has its answer also finds the
            // request. The lock is released first, which lets a handler call Requests().
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        const Answer answer = handler_(request);
        const std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Length: " +
                                 std::to_string(answer.body.size()) + "\r\nConnection: close\r\n" + answer.extraHeaders +
                                 "\r\n" + answer.body;
        if (ssl != nullptr) SSL_write(ssl, text.data(), static_cast<int>(text.size()));
        else (void)!::write(client, text.data(), text.size());
    }

    Handler handler_;
    // Owns the folder of ca.pem, so the path from CaFile() is good for as long as the server
    // lives.
    TempFolder folder_;
    std::string certFile_;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Request> requests_;
};
