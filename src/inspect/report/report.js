(function(){
function showPage(p){var r=p.parentElement;r.querySelectorAll(':scope>.page').forEach(function(x){x.classList.toggle('on',x===p)});
 var b=r.querySelectorAll(':scope>.tabs>button');b.forEach(function(x){x.classList.toggle('on',x.getAttribute('data-tab')===p.id)})}
function openTo(id){var el=document.getElementById(id);if(!el)return;
 for(var p=el;p;p=p.parentElement){if(p.tagName==='DETAILS')p.open=true;if(p.classList&&p.classList.contains('page'))showPage(p)}
 var old=document.querySelector('.hit');if(old)old.classList.remove('hit');el.classList.add('hit');el.scrollIntoView({block:'center'})}
document.addEventListener('click',function(e){
 var t=e.target.closest('[data-tab]');if(t){var p=document.getElementById(t.getAttribute('data-tab'));if(p)showPage(p);return}
 var a=e.target.closest('a[href^="#at/"]');if(a){e.preventDefault();openTo(a.getAttribute('href').slice(1));return}
 if(e.target.id==='expand')document.querySelectorAll('details').forEach(function(d){d.open=true})});
var q=document.getElementById('q');if(q)q.addEventListener('input',function(){var w=q.value.toLowerCase();
 document.querySelectorAll('#macros tbody tr').forEach(function(r){r.hidden=w!==''&&r.textContent.toLowerCase().indexOf(w)<0})});
window.addEventListener('beforeprint',function(){document.querySelectorAll('details').forEach(function(d){d.open=true})});
if(location.hash==='#all')document.querySelectorAll('details').forEach(function(d){d.open=true});
else if(location.hash.indexOf('#at/')===0)openTo(decodeURIComponent(location.hash.slice(1)));
})();
