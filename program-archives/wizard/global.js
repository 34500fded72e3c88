/* The new-site wizard. The program offers its preferences, languages and
   templates over the web channel object "wizardHost" and takes the answer
   through finish(); without the program (a plain browser) the page still
   shows, with built-in defaults, but cannot create anything. */
(function () {
  'use strict';

  var host = null;
  var step = 0;
  var lastStep = 3;
  var types = [];        // {id, title, description, pages: [{title, layout, menu, checked}], defaults}
  var layoutChoices = {}; // page title -> [layout ids]
  var existing = [];      // project names in use, lower case

  function $(id) { return document.getElementById(id); }

  function element(tag, attributes, text) {
    var node = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (name) { node.setAttribute(name, attributes[name]); });
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The characters a project folder cannot hold become "_", as the program does.
  function folderName(text) { return text.replace(/["'*\/:<>\\|]/g, '_').trim(); }

  function readPrefs(text) {
    var xml = new DOMParser().parseFromString(text || '<wizard/>', 'application/xml');
    if (xml.getElementsByTagName('parsererror').length) xml = new DOMParser().parseFromString('<wizard/>', 'application/xml');
    var sections = {};
    Array.prototype.forEach.call(xml.documentElement.children, function (section) {
      sections[section.getAttribute('id')] = section;
    });
    if (sections.profile) {
      var projects = sections.profile.querySelector('existingProjects');
      var list = projects ? projects.getAttribute('list') || '' : '';
      existing = list.split('|').filter(Boolean).map(function (name) { return name.toLowerCase(); });
    }
    if (sections.projects && sections.projects.firstElementChild) {
      Array.prototype.forEach.call(sections.projects.firstElementChild.children, function (type) {
        var pages = type.querySelector('pages');
        types.push({
          id: type.getAttribute('id'),
          title: type.getAttribute('title') || type.getAttribute('id'),
          description: type.getAttribute('description') || '',
          defaults: pages ? pages.getAttribute('defaultLayouts') || '' : '',
          pages: pages ? Array.prototype.map.call(pages.querySelectorAll('page'), function (page) {
            return {title: page.getAttribute('title'), layout: page.getAttribute('layout'),
                    menu: page.getAttribute('menu') || page.getAttribute('title'), checked: page.getAttribute('checked') === '1'};
          }) : []
        });
      });
    }
    Array.prototype.forEach.call(xml.querySelectorAll('pages[layoutDefaults] > page'), function (page) {
      layoutChoices[page.getAttribute('title')] = Array.prototype.map.call(
        page.querySelectorAll('layouts > layout'), function (layout) { return layout.getAttribute('id'); });
    });
    if (!types.length) {
      types.push({id: 'blank', title: 'Start from one page', description: '', defaults: '',
                  pages: [{title: 'Home', layout: 'Default.r01', menu: 'Home', checked: true}]});
    }
  }

  function radioChoice(group, value, title, description, selected, picture) {
    var label = element('label', {'class': 'choice' + (selected ? ' selected' : '')});
    var input = element('input', {type: 'radio', name: group, value: value});
    input.checked = selected;
    label.appendChild(input);
    label.appendChild(document.createTextNode(title));
    if (description) label.appendChild(element('small', {}, description));
    if (picture) label.appendChild(element('img', {'class': 'preview', src: picture, alt: ''}));
    input.addEventListener('change', function () {
      Array.prototype.forEach.call(document.querySelectorAll('input[name=' + group + ']'), function (other) {
        other.parentNode.classList.toggle('selected', other.checked);
      });
      if (group === 'projID') showPages();
    });
    return label;
  }

  function chosen(group) {
    var input = document.querySelector('input[name=' + group + ']:checked');
    return input ? input.value : '';
  }

  function currentType() {
    var id = chosen('projID');
    return types.filter(function (type) { return type.id === id; })[0] || types[0];
  }

  // The layout the user picked last time for a page title, from "Title=layout|" pairs.
  function rememberedLayout(type, title) {
    var found = '';
    type.defaults.split('|').forEach(function (pair) {
      var at = pair.indexOf('=');
      if (at > 0 && pair.substring(0, at) === title) found = pair.substring(at + 1);
    });
    return found;
  }

  function pageRow(page, layout) {
    var row = element('tr');
    var use = element('input', {type: 'checkbox', 'class': 'use'});
    use.checked = page.checked;
    var title = element('input', {type: 'text', 'class': 'title', value: page.title});
    var layouts = element('select', {'class': 'layout'});
    var ids = (layoutChoices[page.title] || []).slice();
    if (ids.indexOf(page.layout) < 0) ids.unshift(page.layout);
    ids.forEach(function (id) { layouts.appendChild(element('option', {value: id}, id.replace(/\.r\d+$/i, ''))); });
    layouts.value = ids.indexOf(layout) >= 0 ? layout : page.layout;
    var menu = element('input', {type: 'text', 'class': 'menu', value: page.menu});
    var icon = element('img', {'class': 'icon', alt: '', width: '24', height: '30'});
    function showIcon() { icon.src = 'media/icons/' + layouts.value.replace(/\.r\d+$/i, '') + '.jpg'; }
    layouts.addEventListener('change', showIcon);
    showIcon();
    [[use], [title], [layouts, icon], [menu]].forEach(function (controls) {
      var cell = element('td');
      controls.forEach(function (control) { cell.appendChild(control); });
      row.appendChild(cell);
    });
    return row;
  }

  function showPages() {
    var type = currentType();
    var body = document.querySelector('#pages tbody');
    body.textContent = '';
    type.pages.forEach(function (page) {
      body.appendChild(pageRow(page, rememberedLayout(type, page.title)));
    });
  }

  function checkName() {
    var name = folderName($('projName').value);
    var problem = '';
    if (!name || name === '.' || name === '..' || name.charAt(0) === '.') problem = 'Please give the project a name.';
    else if (existing.indexOf(name.toLowerCase()) >= 0) problem = 'A project of this name exists already.';
    $('projNameProblem').textContent = problem;
    $('finish').disabled = problem !== '';
    return problem === '';
  }

  function showStep(number) {
    step = Math.max(0, Math.min(lastStep, number));
    Array.prototype.forEach.call(document.querySelectorAll('.step'), function (section, index) {
      section.hidden = index !== step;
    });
    Array.prototype.forEach.call(document.querySelectorAll('#steps li'), function (item, index) {
      item.classList.toggle('current', index === step);
    });
    $('back').disabled = step === 0;
    $('next').disabled = step === lastStep;
  }

  function field(list) { return list.map(function (value) { return value.replace(/\|/g, ' ') + '|'; }).join(''); }

  // The answer: key=value pairs joined by "&", each value URL-encoded.
  function answer() {
    var titles = [], layouts = [], menus = [], remembered = [];
    Array.prototype.forEach.call(document.querySelectorAll('#pages tbody tr'), function (row) {
      var title = row.querySelector('.title').value.trim();
      var layout = row.querySelector('.layout').value;
      if (title) remembered.push(title + '=' + layout);
      if (!row.querySelector('.use').checked || !title) return;
      titles.push(title);
      layouts.push(layout);
      menus.push(row.querySelector('.menu').value.trim() || title);
    });
    var design = chosen('design').split('/');
    var values = {
      projName: folderName($('projName').value),
      siteName: $('siteName').value.trim() || $('projName').value.trim(),
      lang: $('lang').value || 'English',
      pageList: field(titles), layoutList: field(layouts), categoryList: field(menus),
      siteDesc: $('siteDesc').value.trim(),
      layoutDefaults: field(remembered),
      projID: currentType().id,
      templateID: design[0] || '', styleID: design[1] || ''
    };
    return Object.keys(values).map(function (key) { return key + '=' + encodeURIComponent(values[key]); }).join('&');
  }

  function finish() {
    if (!checkName()) { showStep(1); return; }
    if (host) host.finish(answer());
  }

  function fill(prefs, languages, templates, helpUrl) {
    readPrefs(prefs);
    var selectedType = types.filter(function (type) { return type.defaults; })[0] || types[0];
    types.forEach(function (type) {
      $('types').appendChild(radioChoice('projID', type.id, type.title, type.description, type === selectedType));
    });
    (languages.length ? languages : ['English']).forEach(function (name) {
      $('lang').appendChild(element('option', {value: name}, name));
    });
    $('lang').value = 'English';
    // Each style as "template/style|picture|dark or light".
    templates.forEach(function (entry, index) {
      var fields = entry.split('|'), design = fields[0], parts = design.split('/');
      var look = fields[2] === 'dark' ? 'dark pages' : fields[2] === 'light' ? 'light pages' : '';
      $('templates').appendChild(radioChoice('design', design, parts[0],
          'Style ' + (parts[1] || '') + (look ? ', ' + look : ''), index === 0, fields[1] || ''));
    });
    if (helpUrl) $('helpLink').setAttribute('href', helpUrl);
    showPages();
    showStep(0);
    checkName();
  }

  function start() {
    $('back').addEventListener('click', function () { showStep(step - 1); });
    $('next').addEventListener('click', function () { showStep(step + 1); });
    $('finish').addEventListener('click', finish);
    $('cancel').addEventListener('click', function () { if (host) host.cancel(); });
    $('projName').addEventListener('input', checkName);
    $('addPage').addEventListener('click', function () {
      document.querySelector('#pages tbody').appendChild(
        pageRow({title: 'New page', layout: 'Default.r00', menu: 'New page', checked: true}, ''));
    });
    $('wizard').addEventListener('submit', function (event) { event.preventDefault(); finish(); });
    if (typeof QWebChannel === 'undefined' || typeof qt === 'undefined' || !qt.webChannelTransport) {
      fill('', [], [], '');
      return;
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      host = channel.objects.wizardHost;
      fill(host.prefs, host.languages || [], host.templates || [], host.helpUrl);
      document.body.setAttribute('data-ready', '1');
    });
  }

  document.addEventListener('DOMContentLoaded', start);
}());
