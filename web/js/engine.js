// The engine's WebAssembly, unpacked and compiled from the page's head on, while the rest of the page is read.
// web/pack.js puts the module gzip-compressed into #engine: half the file
// to read. Its compilation, begun here, goes on in the browser's background
// threads; emscripten's loader, at the end of the page, instantiates it
// (instantiateEngine, its instantiateWasm hook) and fills `engine` with
// the engine's calls.

// Bytes from base64: the browser's own decoder where it has one, tens of
// milliseconds faster at the start than a loop over atob's characters.
function fromBase64(base64) {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The compiled module (a promise); null without a packed module or without
// the browser's gzip decoder. Compiled from the whole bytes: compileStreaming
// would take each unpacked piece on the main thread, WebAssembly.compile
// decodes on a background thread. No Blob on the way, which would pass the
// bytes through the browser's process and back.
const engineModule = (() => {
  const packed = document.getElementById('engine').textContent;
  if (!packed || typeof DecompressionStream !== 'function') return null;
  const unpacked = new Response(fromBase64(packed)).body.pipeThrough(new DecompressionStream('gzip'));
  return new Response(unpacked).arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
})();

// emscripten's Module: the page's start-up gives it its hooks and makes it
// the loader's; the loader adds the engine's calls (explain,
// firstLook, ...).
export const engine = {};

// The loader's instantiateWasm hook, given what to do should it fail:
// failed(error), or unsupported() without a compiled module.
export function instantiateEngine(imports, done, failed, unsupported) {
  if (!engineModule) {
    unsupported();
    return {};
  }
  engineModule
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
    .catch(failed);
  return {};
}
