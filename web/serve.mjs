// Serves the page (built by build.mjs) on 127.0.0.1 and prints its address.
//
//   node web/serve.mjs PAGE-FILE [PORT]
//
// PORT 0 takes any free port; without PORT, 8022, or any free port when
// 8022 is taken. Every path answers with the page: it needs nothing else.
import fs from 'node:fs';
import http from 'node:http';

const [pageFile, portArgument] = process.argv.slice(2);
if (!pageFile) {
  console.error('usage: node web/serve.mjs PAGE-FILE [PORT]');
  process.exit(2);
}
const server = http.createServer((request, response) => {
  if (request.url === '/favicon.ico') {
    response.writeHead(204).end();
    return;
  }
  // Read at every request, so that a rebuilt page is served at once.
  fs.readFile(pageFile, (error, page) => {
    if (error) {
      response
        .writeHead(500, { 'content-type': 'text/plain' })
        .end(`cannot read the page: ${error.message}\n`);
      return;
    }
    response
      .writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' })
      .end(page);
  });
});
const listen = (port) => server.listen(port, '127.0.0.1');
server.on('listening', () => {
  console.log(`Serving the tree suite at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
});
server.on('error', (error) => {
  if (error.code === 'EADDRINUSE' && portArgument === undefined) listen(0);
  else throw error;
});
listen(portArgument === undefined ? 8022 : Number(portArgument));
