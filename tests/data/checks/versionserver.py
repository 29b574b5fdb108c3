"""A stand-in for the maker's web server: answers every GET with the bytes of a file.

    versionserver.py BODY_FILE LOG_FILE [STATUS]

Prints the port it listens on (127.0.0.1) and serves until it is killed. Each request appends
"path<TAB>User-Agent" to LOG_FILE. BODY_FILE is read anew at each request.
"""
import http.server
import sys

body_file, log_file = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(log_file, "a", encoding="utf-8") as log:
            log.write(self.path + "\t" + self.headers.get("User-Agent", "") + "\n")
        with open(body_file, "rb") as f:
            data = f.read()
        status = 200
        try:
            with open(body_file + ".status", encoding="ascii") as f:
                status = int(f.read().strip())
        except OSError:
            pass
        self.send_response(status)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
