"""An RFC 3161 timestamp authority on 127.0.0.1, for the signing test: timestamp-server.py OPENSSL.cnf

It prints the port it listens on, and answers each query with `openssl ts -reply` under the configuration's
[tsa] section, until it is ended or the test that started it is gone."""
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

CONFIG = sys.argv[1]


class Authority(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        # openssl reads the query and writes the reply only as files that it can seek in.
        with tempfile.TemporaryDirectory() as folder:
            with open(folder + "/query", "wb") as query:
                query.write(self.rfile.read(int(self.headers["Content-Length"])))
            subprocess.run(["openssl", "ts", "-reply", "-config", CONFIG, "-queryfile", folder + "/query",
                            "-out", folder + "/reply"], capture_output=True, check=True)
            with open(folder + "/reply", "rb") as answer:
                reply = answer.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *_):
        pass


def outlive_no_test(parent=os.getppid()):
    while os.getppid() == parent:
        time.sleep(1)
    os._exit(0)


threading.Thread(target=outlive_no_test, daemon=True).start()
server = http.server.HTTPServer(("127.0.0.1", 0), Authority)
print(server.server_port, flush=True)
server.serve_forever()
